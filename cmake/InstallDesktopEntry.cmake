# Included when installing: writes the desktop entry for the prefix installed to, which may differ
# from the configured one (cmake --install --prefix).

# One argument of the Exec key: quoted when it holds a character the key reserves, then written
# as the entry's string values are (a backslash doubled).
function(evenmarch_desktop_exec_argument value result)
    if(value MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" value "${value}")
        set(value "\"${value}\"")
    endif()
    string(REPLACE "%" "%%" value "${value}")
    string(REPLACE "\\" "\\\\" value "${value}")
    set(${result} "${value}" PARENT_SCOPE)
endfunction()

# A folder of GNUInstallDirs (relative to the prefix, or absolute) with a path inside it.
function(evenmarch_installed_path folder path result)
    if(NOT IS_ABSOLUTE "${folder}")
        set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    set(${result} "${folder}/${path}" PARENT_SCOPE)
endfunction()

# Writes the entry from its template (with @EVENMARCH_INSTALLED_PROGRAM@ and
# @EVENMARCH_INSTALLED_SAMPLE_RACE@) straight into the installation, so installs into several
# prefixes at once do not share a file.
function(evenmarch_install_desktop_entry template bindir datadir)
    evenmarch_installed_path("${bindir}" evenmarch program)
    evenmarch_installed_path("${datadir}" evenmarch/races/ashen_concord.ini sample_race)
    evenmarch_desktop_exec_argument("${program}" EVENMARCH_INSTALLED_PROGRAM)
    evenmarch_desktop_exec_argument("${sample_race}" EVENMARCH_INSTALLED_SAMPLE_RACE)
    evenmarch_installed_path("${datadir}" applications/evenmarch.desktop entry)
    message(STATUS "Installing: $ENV{DESTDIR}${entry}")
    configure_file("${template}" "$ENV{DESTDIR}${entry}" @ONLY)
    # The list of installed files lives in the caller's scope.
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
