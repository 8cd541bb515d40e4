# What `cmake --install` gives: the app, its alarm helper, and its entry and icon for the desktop.

include(GNUInstallDirs)

install(TARGETS tindrel tindrel-alarm)
install(FILES platform/native/linux/tindrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/brand/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME tindrel.svg)
