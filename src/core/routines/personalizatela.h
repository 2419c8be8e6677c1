#pragma once
// Installation-specific wording: some firms call things by other names (a
// "Caso" for a client account, "Possibilidade de Êxito" for a loss
// possibility, managers for lawyers). PersonalizaTelaInstalacao rewrites the
// captions of the known screens for the installation code; other screens and
// other installations keep their texts.
#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace lavrix::core {

// Applies the changes of the installation code to the screen, which is
// identified by its class name (the screen's objectName with "T" before it,
// or the "screenClass" property when set). Components are found by
// objectName; a component the screen does not have is skipped.
void PersonalizaTelaInstalacao(QObject* form, const QString& installationCode);

// The changes of one screen class for the installation code, for what is
// not a widget of the screen (the captions of its printouts): a hidden
// component, or its new text. An empty component is the screen itself.
struct AlteracaoTelaInstalacao {
    QString componente;
    bool oculta = false;
    QString texto;
};
std::vector<AlteracaoTelaInstalacao> AlteracoesTelaInstalacao(const QString& screenClass, const QString& installationCode);

// The Lodrim highlight of a panel or scroll box: sky blue when highlight is
// true, the standard background otherwise; other installations unchanged.
void DestacaPainel(QWidget* panel, bool highlight, const QString& installationCode);
inline void DestacaScrollBox(QWidget* box, bool highlight, const QString& installationCode)
{
    DestacaPainel(box, highlight, installationCode);
}

} // namespace lavrix::core
