#pragma once
// Registers the integrations' screens and installs their services: the
// program's mail screen, the web portal's users and forms, the
// synchronisation and outside-system configurations and the document
// migration.
namespace lavrix::integrations {
void registerIntegrations();
}
