#pragma once
// "Segurança": which documents a record-security rule will cover (the
// selected document, every document of the owner, or a whole owner kind)
// before the record-security editor opens on it.
#include "documents/rules/segurancaged.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace lavrix::documents {

class TFrm_Ged_Main_Selecao_Seg : public QDialog {
    Q_OBJECT
public:
    TFrm_Ged_Main_Selecao_Seg(const SelecaoSegurancaGed& selecao, QWidget* parent = nullptr);

    void AjustaTela();
    void ListaTipoGED();
    void btnOkClick();
    EscopoSegurancaGed escopo() const;

    // Where the chosen rule goes (the record-security editor unless a test sets another).
    std::function<void(const PedidoSegurancaGed&)> abreEditor;

    QRadioButton *rbRegistroSelecionado, *rbTodosRegistros, *rbTipoGed;
    QGroupBox* grpDetalhe;
    QLabel *lblTela, *lblIdentificacao, *lblAtencao;
    QLineEdit *edtTela, *edtIdentificacao;
    QComboBox* cbTipoGed;

private:
    SelecaoSegurancaGed m_selecao;
    bool m_tiposListados = false;
};

} // namespace lavrix::documents
