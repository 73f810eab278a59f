// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Pointer and keyboard input for KWin, which offers no virtual pointer or keyboard protocol but
// its own fake input (granted to any client when KWin runs with
// KWIN_WAYLAND_NO_PERMISSION_CHECKS=1). Each line read is one action: "move X Y" (absolute, in
// logical pixels), "press", "release" (the left button), "key CODE" (press and release a Linux
// key code), "down CODE", "up CODE". It prints "ready" once connected and "done" after each
// action has reached KWin.
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input *fake;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
    }
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fputs("fake_input: no Wayland display\n", stderr);
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (!fake) {
        fputs("fake_input: the compositor offers no fake input of version 4\n", stderr);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "tovrin-tests", "end-to-end tests");
    wl_display_roundtrip(display);
    puts("ready");
    fflush(stdout);

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        unsigned x, y, code;
        if (sscanf(line, "move %u %u", &x, &y) == 2) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_int((int)x),
                                                            wl_fixed_from_int((int)y));
        } else if (strncmp(line, "press", 5) == 0) {
            org_kde_kwin_fake_input_button(fake, 0x110 /* BTN_LEFT */, 1);
        } else if (strncmp(line, "release", 7) == 0) {
            org_kde_kwin_fake_input_button(fake, 0x110, 0);
        } else if (sscanf(line, "key %u", &code) == 1) {
            org_kde_kwin_fake_input_keyboard_key(fake, code, 1);
            org_kde_kwin_fake_input_keyboard_key(fake, code, 0);
        } else if (sscanf(line, "down %u", &code) == 1) {
            org_kde_kwin_fake_input_keyboard_key(fake, code, 1);
        } else if (sscanf(line, "up %u", &code) == 1) {
            org_kde_kwin_fake_input_keyboard_key(fake, code, 0);
        } else {
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            fputs("fake_input: the compositor closed the connection\n", stderr);
            return 1;
        }
        puts("done");
        fflush(stdout);
    }
    org_kde_kwin_fake_input_destroy(fake);
    wl_display_disconnect(display);
    return 0;
}
