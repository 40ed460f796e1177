# Built-in data of the windows; each block registers into koltsemer_ui.

# The reference window: the decoding table, byte for byte (see .gitattributes), and the picture of
# the band order.
qt_add_resources(koltsemer_ui "reference" PREFIX "/" BASE ${resources}
    FILES ${resources}/decoding_table.txt ${resources}/band_order.bmp)

# The about window's portrait.
qt_add_resources(koltsemer_ui "about" PREFIX "/" BASE ${resources}
    FILES ${resources}/portrait.jpg)

# The program icon, set on the application at start-up: the pixels of koltsemer.png (see
# tools/make-icons; tst_program_style checks that they are the picture's).
qt_add_resources(koltsemer_ui "icons" PREFIX "/icons" BASE ${resources} FILES
    ${resources}/koltsemer.rgba)
