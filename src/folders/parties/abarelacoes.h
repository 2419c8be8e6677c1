#pragma once
// The "Relações" tab of the folder screen: the folders the open folder
// depends on ("Pastas que esta depende", rows of Rirod_ProcLink whose Apenso
// is the folder) and the folders that depend on it ("Pastas dependentes
// desta"), with "Nova" (a principal chosen with the folder picker) and
// "Remover" (the current link of the first list). Every write of a link asks
// the folder's movement permission first.
#include "platform/dataset/recordset.h"

#include <QObject>

class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class ContextoPasta;

class AbaRelacoes : public QObject {
    Q_OBJECT
public:
    explicit AbaRelacoes(ContextoPasta& tela, QObject* parent = nullptr);

    // Opens both lists for the folder (the loader's branch); closes them for
    // an empty code.
    void abre(const QString& pasta);
    void fecha();
    db::RecordSet& principais() { return m_principais; }
    db::RecordSet& dependentes() { return m_dependentes; }

    // The buttons.
    void Nova();
    void Remover();

private:
    ContextoPasta& m_tela;
    db::RecordSet m_principais;  // the folder is the dependent
    db::RecordSet m_dependentes; // the folder is the principal
    QString m_pasta;
};

} // namespace lavrix::folders
