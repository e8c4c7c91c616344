def recipes():
    return {}
