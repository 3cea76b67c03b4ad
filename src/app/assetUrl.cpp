/*
 * Passes link to Application::OpenURL from a method that can be invoked as "url".
 */
#include "app/assetUrl.h"

#include "engine/render/Application.h"

assetUrl::assetUrl() { RegisterInvoke("url", &assetUrl::url); }

void assetUrl::url() { Application::OpenURL(link); }
