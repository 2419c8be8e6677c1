#pragma once
// "Banco Cobrança": the registry of the collection agreements
// (RIROD_COBRANCA) on the registry base form, with the "Mensagem" tab of the
// agreement's slip message lines (at most five, 68 characters each on this
// screen). Opened from the menu ("Tform_bancoCob").
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::bankslips {

class Tform_bancoCob : public ui_common::TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit Tform_bancoCob(QWidget* parent = nullptr);
    ~Tform_bancoCob() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnEditarClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;
    void dsPadraoStateChange() override;

    // "Outra Moeda" ticked or cleared while inserting or editing.
    void chkOutraMoedaClick();
    // The message lines of the chosen agreement, read again.
    void ListaMensagens();
    void btnNovaMensagemClick();
    void btnGravaMensagemClick();
    void btnApagaMensagemClick();

    static constexpr int LarguraMensagem = 68;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqAgencia = nullptr;
    QLineEdit* edtPesqNome = nullptr;
    QLineEdit* edtPesqNumero = nullptr;

    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNumero = nullptr;
    QCheckBox* chkOutraMoeda = nullptr;
    QLineEdit* edtLiteralMoeda = nullptr;

    QWidget* tbsMensagem = nullptr;
    ui_common::Grid* grdMensagem = nullptr;
    db::RecordSet* qryMensagem = nullptr;
    QLineEdit* edtMensagem = nullptr;
};

} // namespace lavrix::bankslips
