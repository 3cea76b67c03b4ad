/*
 * Passes the address unchanged to the application layer.
 */
#include "app/OpenUrl.h"

#include "engine/render/Application.h"

void OpenUrl::OpenURL(std::string_view url) { Application::OpenURL(url); }
