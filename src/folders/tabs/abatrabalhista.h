#pragma once
// The "Trabalhista" tab of the folder screen: the folder's labour-case
// records (Rirod_Trabalhista), loaded when the tab becomes active. Inserting
// and editing open the labour dialog of the simplified-folders subsystem
// through its typed entry; deleting takes the record with its lists in one transaction. Every
// command first asks the folder's record permission.
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QString>
#include <functional>

class QPushButton;

namespace lavrix::ui_common {
class Grid;
class TelaPastasTrabalhista;
}

namespace lavrix::folders {

class ContextoPasta;

class AbaTrabalhista : public QObject {
    Q_OBJECT
public:
    explicit AbaTrabalhista(ContextoPasta& tela, QObject* parent = nullptr);
    ~AbaTrabalhista() override;

    db::RecordSet& lista() { return m_lista; }

    // The tab's branch of the active-tab loader.
    bool carrega(const QString& pasta);

    void btnInserirClick();
    void btnEditarClick();
    void btnApagarClick();

private:
    void monta(QWidget* pagina);
    void abreDialogo(const std::function<void(ui_common::TelaPastasTrabalhista&)>& pedido);
    void recarrega();

    ContextoPasta& m_tela;
    db::RecordSet m_lista;
    QString m_pasta;
    QWidget* m_pagina = nullptr;
    ui_common::Grid* m_grade = nullptr;
};

} // namespace lavrix::folders
