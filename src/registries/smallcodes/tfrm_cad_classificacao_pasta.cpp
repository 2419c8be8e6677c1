#include "registries/smallcodes/tfrm_cad_classificacao_pasta.h"

#include "core/access/accesscodes.h"
#include "core/routines/contadores.h"
#include "core/routines/safesave.h"
#include "core/routines/verificaregistros.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::registries {

namespace access = core::access;

TFrm_Cad_Classificacao_Pasta::TFrm_Cad_Classificacao_Pasta(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cad_Classificacao_Pasta"));
    setWindowTitle(QStringLiteral("Cadastro de Classificação de Pasta"));
    Tabela = QStringLiteral("Rirod_Classificacao_Pasta");
    Chave = {QStringLiteral("CLP_ID")};
    DefineAcessos(*this, access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"CLP_ID", db::ColumnType::Integer, 0, "Código", false, true},
                              {"DESCRICAO", db::ColumnType::Text, 50, "Descrição"},
                              {"INATIVO", db::ColumnType::Boolean, 0, "Inativo"}});
    qryPadrao->onNewRecord = [](db::RecordSet& ds) { ds.setValue(QStringLiteral("INATIVO"), false); };
    qryPadrao->beforeDelete = [](db::RecordSet& ds) {
        db::Database db = ds.database();
        const QString d = ds.value(QStringLiteral("DESCRICAO")).toString();
        Audita(db, QStringLiteral("Classificacao_Pasta"), QStringLiteral("Apagar"), d, d);
    };
    edtPesqId = Edita(*this, tbsPesquisa, "edtPesqId", QStringLiteral("ID"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    FechaPesquisa(*this);
    edtId = Edita(*this, tbsDados, "edtId", QStringLiteral("Código"), "CLP_ID");
    edtId->setReadOnly(true);
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "DESCRICAO");
    chkInativo = Marca(*this, tbsDados, "chkInativo", QStringLiteral("Inativo"), "INATIVO");
    qryPadrao->setSql(QStringLiteral("SELECT CLP_ID, DESCRICAO, INATIVO FROM Rirod_Classificacao_Pasta"));
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TFrm_Cad_Classificacao_Pasta::~TFrm_Cad_Classificacao_Pasta() = default;

void TFrm_Cad_Classificacao_Pasta::showEvent(QShowEvent* e)
{
    TfrmCadastroPadraoCx::showEvent(e);
    if (!qryPadrao->isActive()) qryPadrao->open();
}

void TFrm_Cad_Classificacao_Pasta::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("CLP_ID, DESCRICAO, INATIVO"));
    // A code that is no whole number of 0 or more is no code.
    qint64 id = 0;
    if (NumeroDigitado(edtPesqId->text(), id) && id >= 0) filtraIgual(QStringLiteral("CLP_ID"), id);
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("DESCRICAO"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFrm_Cad_Classificacao_Pasta::btnInserirClick()
{
    if (!qryPadrao->isActive()) qryPadrao->open();
    TfrmCadastroPadraoCx::btnInserirClick();
    if (qryPadrao->isEditing()) edtDescricao->setFocus();
}

void TFrm_Cad_Classificacao_Pasta::btnGravarClick()
{
    const bool inserindo = qryPadrao->state() == db::DataSetState::Insert;
    const QString antiga = qryPadrao->fieldByName(QStringLiteral("DESCRICAO")).oldValue().toString();
    GravaComAuditoria(*this, [this] { TfrmCadastroPadraoCx::btnGravarClick(); },
                      [this, inserindo, antiga](db::Database& db) {
                          const QString d = qryPadrao->value(QStringLiteral("DESCRICAO")).toString();
                          Audita(db, QStringLiteral("Classificacao_Pasta"),
                                 inserindo ? QStringLiteral("Inserir") : QStringLiteral("Editar"), d,
                                 inserindo ? d : antiga);
                      });
}

void TFrm_Cad_Classificacao_Pasta::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) btnGravarClick();
    TfrmCadastroPadraoCx::btnOkClick();
}

void TFrm_Cad_Classificacao_Pasta::btnApagarClick()
{
    if (qryPadrao->isActive() && !qryPadrao->isEmpty()
        && !core::CodigoNaoUsado(core::database(), QStringLiteral("Rirod_Pastas"), QStringLiteral("P_ID_CLP_ID"),
                                 qryPadrao->value(QStringLiteral("CLP_ID")).toInt())) {
        ui::warning(QStringLiteral("Atenção! Não é possível excluir uma Classificação vinculada a uma Pasta."));
        return;
    }
    TfrmCadastroPadraoCx::btnApagarClick();
}

} // namespace lavrix::registries
