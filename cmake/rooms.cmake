# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Rooms: one static library per folder of src/, linking the rooms it uses. A room may use only
# rooms declared before it, so that every use points down the list and no two rooms can come
# to need each other; write_room_graph refuses the build otherwise. Static libraries alone
# would link either way.

function(add_room name)
    add_library(tovrin_${name} STATIC ${ARGN})
    target_include_directories(tovrin_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY TOVRIN_ROOMS ${name})
endfunction()

# The rooms among the libraries given, as a JSON list, in out.
function(_rooms_of out)
    get_property(rooms GLOBAL PROPERTY TOVRIN_ROOMS)
    set(found)
    foreach(library IN LISTS ARGN)
        if(library MATCHES "^(\\$<LINK_ONLY:)?tovrin_([^>]+)>?$" AND CMAKE_MATCH_2 IN_LIST rooms)
            list(APPEND found "\"${CMAKE_MATCH_2}\"")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES found)
    list(JOIN found ", " joined)
    set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

# Fails the configuration where a room links itself or a room declared after it.
function(_check_room_direction)
    get_property(rooms GLOBAL PROPERTY TOVRIN_ROOMS)
    set(problems)
    set(above)
    foreach(room IN LISTS rooms)
        get_target_property(links tovrin_${room} LINK_LIBRARIES)
        get_target_property(passed tovrin_${room} INTERFACE_LINK_LIBRARIES)
        foreach(library IN LISTS links passed)
            if(library MATCHES "^(\\$<LINK_ONLY:)?tovrin_([^>]+)>?$" AND CMAKE_MATCH_2 IN_LIST rooms
               AND NOT CMAKE_MATCH_2 IN_LIST above)
                set(problem "room '${room}' links room '${CMAKE_MATCH_2}', which is not declared above it")
                if(NOT problem IN_LIST problems)
                    list(APPEND problems "${problem}")
                endif()
            endif()
        endforeach()
        list(APPEND above ${room})
    endforeach()
    if(problems)
        list(JOIN problems "\n  " text)
        message(FATAL_ERROR "Rooms point one way: each uses only rooms declared above it.\n  "
                            "${text}\nMove the code that is needed into a room above, or the "
                            "room's add_room below the room it uses.")
    endif()
endfunction()

# Checks the rooms' direction and writes their link graph to file for the include check: each
# room's links and those it passes on (PUBLIC), in the order declared, then each program given
# as PROGRAM <name> <target> with the rooms it links.
function(write_room_graph file)
    _check_room_direction()
    get_property(rooms GLOBAL PROPERTY TOVRIN_ROOMS)
    set(entries)
    foreach(room IN LISTS rooms)
        get_target_property(links tovrin_${room} LINK_LIBRARIES)
        get_target_property(passed tovrin_${room} INTERFACE_LINK_LIBRARIES)
        _rooms_of(links ${links})
        # A PRIVATE link shows in the interface as $<LINK_ONLY:...>, which passes nothing on.
        list(FILTER passed EXCLUDE REGEX "^\\$<LINK_ONLY:")
        _rooms_of(passed ${passed})
        list(APPEND entries "  \"${room}\": {\"links\": ${links}, \"passes_on\": ${passed}}")
    endforeach()
    cmake_parse_arguments(PARSE_ARGV 1 graph "" "" "PROGRAM")
    while(graph_PROGRAM)
        list(POP_FRONT graph_PROGRAM name target)
        get_target_property(links ${target} LINK_LIBRARIES)
        _rooms_of(links ${links})
        list(APPEND entries "  \"${name}\": {\"links\": ${links}, \"passes_on\": []}")
    endwhile()
    list(JOIN entries ",\n" body)
    file(CONFIGURE OUTPUT ${file} CONTENT "{\n${body}\n}\n")
endfunction()
