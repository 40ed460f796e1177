# Built-in data of the windows; each block registers into koltsemer_ui.
