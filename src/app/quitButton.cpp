/*
 * Ends the application from a method that can be invoked by the name "quit".
 */
#include "app/quitButton.h"

#include "engine/render/Application.h"

quitButton::quitButton() { RegisterInvoke("quit", &quitButton::quit); }

void quitButton::quit() { Application::Quit(); }
