# Built-in data of the windows; each block registers into koltsemer_ui.

# The program icon, set on the application at start-up.
qt_add_resources(koltsemer_ui "icons" PREFIX "/icons" BASE ${resources} FILES
    ${resources}/koltsemer.png)
