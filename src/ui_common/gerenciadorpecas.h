#pragma once
// The legal-document template screen "Gerenciamento de Peças" as other
// subsystems reach it: the manager of the templates, or the generator of a
// document from a template for a document owner (a folder or an agenda
// entry), opened from the new-document dialog.
#include <QString>

class QWidget;

namespace lavrix::ui_common {

// The screen's entry, offered by the registered "TForm_GedPecas".
class TelaGerenciadorPecas {
public:
    virtual ~TelaGerenciadorPecas() = default;
    // owner code and table ("Pastas" or "Agenda"), the name (without
    // extension) of the document to generate, manager or generator mode.
    virtual void inicia(const QString& codigoDono, const QString& tabelaDono, const QString& nomeNovoDocumento,
                        bool gerenciador) = 0;
};

// Set when the screen generated a document; the new-document dialog reads
// and clears it.
bool PecaGerada();
void DefinePecaGerada(bool gerada);

// Opens the screen in generator mode for the owner, maximised and modal;
// false (the user told) when the screen is not available.
bool AbreGeradorPecas(QWidget* pai, const QString& codigoDono, const QString& tabelaDono, const QString& nomeNovoDocumento);

} // namespace lavrix::ui_common
