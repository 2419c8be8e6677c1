#pragma once
// "Salvar filtro": names the owner's filter and saves its controls and
// direct-filter lines (the owner's family decides the tables and the
// finish). Opened by name through ui_common::abreSalvarFiltro.
#include "ui_common/filtrosrelatorio.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace lavrix::reports {

class TfrmPesquisaRelatorio : public QDialog, public ui_common::DialogoFiltroRelatorio {
    Q_OBJECT
public:
    explicit TfrmPesquisaRelatorio(QWidget* parent = nullptr);

    // idAtual: the filter applied on the owner (-1 none); its name comes
    // filled for the statistics screen.
    int inicia(ui_common::DonoFiltroRelatorio& dono, int idAtual, bool remover) override;
    // Prepares without showing (inicia's first half).
    void prepara(ui_common::DonoFiltroRelatorio& dono, int idAtual);

    QLineEdit* edtPesquisa;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    void btnOkClick();
    int IdPesquisaAtual() const { return m_idAtual; }

private:
    ui_common::DonoFiltroRelatorio* m_dono = nullptr;
    int m_idAtual = -1;
};

} // namespace lavrix::reports
