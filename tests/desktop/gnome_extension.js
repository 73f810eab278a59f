// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// A Shell extension for the end-to-end tests only. gnome-shell answers Eval and Screenshot
// on D-Bus only in unsafe mode and has no flag for it; banners would cover the top of the
// screen. It also gives the tests a virtual pointer and keyboard (mutter offers no Wayland
// protocol for fake input) and one-line answers about the windows, for `gdbus call`.
// This is the extension's body, version-neutral: start_gnome (session.sh) puts before it the
// names it uses (Clutter, GLib, Shell, Main, screenshotService) and after it the entry points,
// as gnome-shell 43 and 44 load an extension (init, enable, disable) or as 45 and later do
// (a module whose default export is an Extension).
/* exported enableTests disableTests */

let pointer = null;
let keyboard = null;
let picks = 0;
let target = [0, 0];
let painted = false;
let pickColor = null;

function now() {
    return GLib.get_monotonic_time();
}

function find(title) {
    const actor = global.get_window_actors().find(a => a.meta_window.get_title() === title);
    return actor ? actor.meta_window : null;
}

// A field of the window whose title is TITLE, as text; empty while there is none or it has no
// place on the screen yet.
function field(title, name) {
    const w = find(title);
    if (!w || w.get_frame_rect().width === 0)
        return '';
    const frame = w.get_frame_rect();
    const client = w.frame_rect_to_client_rect(frame);
    const app = Shell.WindowTracker.get_default().get_window_app(w);
    const fields = {
        client: `${client.x} ${client.y} ${client.width} ${client.height}`,
        frame: `${frame.x} ${frame.y} ${frame.width} ${frame.height}`,
        type: w.get_client_type() === 0 ? 'wayland' : 'x11',
        class: w.get_wm_class(),
        app: app ? app.get_id() : '',
        // mutter draws a frame around X11 windows only; every Wayland window draws its own.
        // mutter 48 has no is_client_decorated() and tells it by the decorated property.
        decorator: w.get_client_type() === 0 || (w.is_client_decorated
            ? w.is_client_decorated() : !w.decorated) ? 'client' : 'mutter',
        buttons: [w.can_minimize() ? 'minimize' : '', w.can_maximize() ? 'maximize' : '',
            w.can_close() ? 'close' : ''].filter(b => b).join(' '),
        pid: `${w.get_pid()}`,
        focused: w.has_focus() ? 'yes' : 'no',
    };
    return fields[name];
}

function press(keyval) {
    keyboard.notify_keyval(now(), keyval, Clutter.KeyState.PRESSED);
    keyboard.notify_keyval(now(), keyval, Clutter.KeyState.RELEASED);
}

function enableTests() {
    global.context.unsafe_mode = true;
    Main.messageTray.bannerBlocked = true;
    // gnome-shell 46 and later reach the backend through the stage's context.
    const backend = global.stage.context?.get_backend?.() ?? Clutter.get_default_backend();
    const seat = backend.get_default_seat();
    pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
    keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    // The Shell starts in the overview, which would cover the windows.
    if (Main.layoutManager._startingUp)
        Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
    else
        Main.overview.hide();
    // Counts the portal's calls of the Shell's colour picker, so that a test can tell a click
    // that reached no button from a picker slow to come up.
    // The service is made after the extensions are enabled: its class is wrapped.
    const screenshots = screenshotService().prototype;
    pickColor = screenshots.PickColorAsync;
    screenshots.PickColorAsync = function (...args) {
        picks++;
        return pickColor.apply(this, args);
    };
    global.tovrin = {
        ready: () => !Main.layoutManager._startingUp && !Main.overview.visible ? 'yes' : 'no',
        field,
        // A click in one go sometimes reached no client (the press went out before the
        // pointer's move was taken): move, wait for settled(), then press().
        move(x, y) {
            pointer.notify_absolute_motion(now(), x, y);
            target = [x, y];
            painted = false;
            const id = global.stage.connect('after-paint', () => {
                global.stage.disconnect(id);
                painted = true;
            });
            global.stage.queue_redraw();
            return 'done';
        },
        settled() {
            const [x, y] = global.get_pointer();
            return painted && x === target[0] && y === target[1] ? 'yes' : 'no';
        },
        press() {
            pointer.notify_button(now(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
            pointer.notify_button(now(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
            return 'done';
        },
        // keys('0', '0', '8', '0', 'f', 'f', 'Return'): Clutter's key names without KEY_.
        keys(...names) {
            names.forEach(name => press(Clutter[`KEY_${name}`]));
            return 'done';
        },
        // With Control held: ctrl('a', 'c').
        ctrl(...names) {
            keyboard.notify_keyval(now(), Clutter.KEY_Control_L, Clutter.KeyState.PRESSED);
            names.forEach(name => press(Clutter[`KEY_${name}`]));
            keyboard.notify_keyval(now(), Clutter.KEY_Control_L, Clutter.KeyState.RELEASED);
            return 'done';
        },
        // The Shell's own colour picker (the portal's PickColor) holds a modal grab.
        picking: () => Main.modalCount > 0 ? 'yes' : 'no',
        picks: () => `${picks}`,
    };
}

function disableTests() {
    screenshotService().prototype.PickColorAsync = pickColor;
    delete global.tovrin;
    pointer = null;
    keyboard = null;
}
