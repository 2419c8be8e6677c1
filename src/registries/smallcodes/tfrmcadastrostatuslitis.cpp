#include "registries/smallcodes/tfrmcadastrostatuslitis.h"

#include "core/access/accesscodes.h"
#include "platform/ui/failure.h"
#include "ui_common/acesso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries {

namespace access = core::access;

namespace {
QString textoTipo(const QVariant& v)
{
    if (v.isNull()) return {};
    return v.toInt() == 1 ? QStringLiteral("Posicionamento") : QStringLiteral("Status");
}
} // namespace

TfrmCadastroStatusLitis::TfrmCadastroStatusLitis(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmCadastroStatusLitis"));
    Titulo = QStringLiteral("Cadastro de Status de Litisconsórcio");
    Tabela = QStringLiteral("rirod_status_litis");
    Chave = {QStringLiteral("codigo")};
    DefineAcessos(*this, access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"codigo", db::ColumnType::Integer, 0, "Código", true},
                              {"nome", db::ColumnType::Text, 40, "Nome", true},
                              {"Tipo", db::ColumnType::Integer, 0, "Tipo"}});
    qryPadrao->fieldByName(QStringLiteral("Tipo")).onGetText = [](const db::Field&, const QVariant& v) {
        return textoTipo(v);
    };
    qryPadrao->onNewRecord = [](db::RecordSet& ds) { ds.setValue(QStringLiteral("Tipo"), 0); };
    qryPadrao->setSql(QStringLiteral("SELECT codigo, nome, Tipo FROM rirod_status_litis"));

    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código:"));
    edtPesqNome = Edita(*this, tbsPesquisa, "edtPesqNome", QStringLiteral("Nome:"));
    auto* tipos = new QWidget(tbsPesquisa);
    auto* lt = new QHBoxLayout(tipos);
    lt->setContentsMargins(0, 0, 0, 0);
    chkPesqStatus = new QCheckBox(QStringLiteral("Status"), tipos);
    chkPesqStatus->setObjectName(QStringLiteral("chkPesqStatus"));
    chkPesqPosicionamento = new QCheckBox(QStringLiteral("Posicionamento"), tipos);
    chkPesqPosicionamento->setObjectName(QStringLiteral("chkPesqPosicionamento"));
    lt->addWidget(chkPesqStatus);
    lt->addWidget(chkPesqPosicionamento);
    lt->addStretch();
    Formulario(tbsPesquisa)->addRow(QStringLiteral("Tipo:"), tipos);
    FechaPesquisa(*this);

    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código:"), "codigo");
    edtCodigo->setReadOnly(true);
    numerador = std::make_unique<Numerador>(*this, tbsDados, QStringLiteral("codigo"));
    Formulario(tbsDados)->addRow(QString(), numerador->suporte());
    edtNome = Edita(*this, tbsDados, "edtNome", QStringLiteral("Nome:"), "nome");
    cbxTipo = Lista(*this, tbsDados, "cbxTipo", QStringLiteral("Tipo:"), "Tipo",
                    {{QStringLiteral("Status"), 0}, {QStringLiteral("Posicionamento"), 1}});
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TfrmCadastroStatusLitis::~TfrmCadastroStatusLitis() = default;

void TfrmCadastroStatusLitis::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("codigo, nome, Tipo"));
    if (!edtPesqCodigo->text().trimmed().isEmpty()) {
        qint64 n = 0;
        NumeroDigitado(edtPesqCodigo->text(), n);
        filtraIgual(QStringLiteral("codigo"), n);
    }
    if (!edtPesqNome->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("nome"), edtPesqNome->text().trimmed());
    QStringList tipos;
    if (chkPesqStatus->isChecked()) tipos << QStringLiteral("0");
    if (chkPesqPosicionamento->isChecked()) tipos << QStringLiteral("1");
    if (!tipos.isEmpty()) filtra(QStringLiteral("AND Tipo IN (%1)").arg(tipos.join(QLatin1Char(','))), {}, {});
    abrePesquisa();
}

void TfrmCadastroStatusLitis::btnGravarClick() { numerador->grava(); }

void TfrmCadastroStatusLitis::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) numerador->grava();
    TfrmCadastroPadraoCx::btnOkClick();
}

void TfrmCadastroStatusLitis::dsPadraoStateChange()
{
    TfrmCadastroPadraoCx::dsPadraoStateChange();
    if (numerador) numerador->habilita();
    edtCodigo->setEnabled(qryPadrao->isEditing());
}

} // namespace lavrix::registries
