#pragma once
// "Lista de formulários web": the back-office deadlines of one movement code
// with the answers the correspondents gave on the movement's web form, and
// their export to a spreadsheet. Only the base form's search page is used.
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::integrations {

class TfrmListaformularioWeb : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TfrmListaformularioWeb(QWidget* parent = nullptr);
    ~TfrmListaformularioWeb() override;

    void btnPesquisarClick();
    void btnLimparClick();
    void btnExportarClick();

    QLineEdit* edtCodMov = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtSetor = nullptr;
    QLineEdit* edtUnidade = nullptr;
    QLineEdit* edtEscritorio = nullptr;
    QCheckBox* chkDataPrazo = nullptr;
    QLineEdit* edtPrazoInicio = nullptr;
    QLineEdit* edtPrazoFim = nullptr;
    QCheckBox* chkDataCumprimento = nullptr;
    QLineEdit* edtCumprimentoInicio = nullptr;
    QLineEdit* edtCumprimentoFim = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* btnSair = nullptr;
    QPushButton* btnExportar = nullptr;
    ui_common::Grid* grdLista = nullptr;

    // The form of the last search (empty before the first).
    const QString& formularioPesquisado() const { return m_formulario; }

private:
    QLineEdit* campoComPesquisa(class QFormLayout* form, const char* nome, const QString& rotulo, const QString& operacao);
    QCheckBox* periodo(class QFormLayout* form, const char* nomeCheck, const QString& rotulo, QLineEdit*& inicio,
                       QLineEdit*& fim, const char* nomeInicio, const char* nomeFim, const char* nomeLimpa);

    bool m_pesquisou = false;
    QString m_formulario;
};

} // namespace lavrix::integrations
