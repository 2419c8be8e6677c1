#pragma once
#include "platform/dataset/recordset.h"

#include <QList>
#include <QPair>
#include <QString>

class QPushButton;
class QTabWidget;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

// One link tab of a registry: the list of the current row's links, the
// button that opens the link editor in its mode and "Excluir Vinculação".
struct AbaVinculo {
    QWidget* aba = nullptr;
    db::RecordSet* lista = nullptr;
    ui_common::Grid* grade = nullptr;
    QPushButton* btnVincular = nullptr;
    QPushButton* btnExcluir = nullptr;
    QString tabela; // the link table
    QString chave;  // its key column
};

// Builds a link tab on the tab widget: the list's statement (one parameter
// :chave), the grid's columns (field, caption), the caption of the button
// that opens the link editor.
AbaVinculo criaAbaVinculo(QWidget* dono, QTabWidget* abas, const QString& nome, const QString& titulo,
                          const QString& sql, const QList<QPair<QString, QString>>& colunas,
                          const QString& textoVincular, const QString& tabela, const QString& chave);
// Opens the link editor modally in the mode with the preset code (may be
// empty); the caller re-reads its lists afterwards.
void abreEditorVinculo(QWidget* dono, const QString& modo, const QString& codigo);

} // namespace lavrix::registries
