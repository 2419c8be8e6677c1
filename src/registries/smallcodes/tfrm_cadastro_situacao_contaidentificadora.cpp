#include "registries/smallcodes/tfrm_cadastro_situacao_contaidentificadora.h"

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

TFrm_Cadastro_Situacao_ContaIdentificadora::TFrm_Cadastro_Situacao_ContaIdentificadora(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cadastro_Situacao_ContaIdentificadora"));
    setWindowTitle(QStringLiteral("Cadastro de Situação / Conta Identificadora"));
    Tabela = QStringLiteral("Rirod_ProjetoConta_Situacao");
    Chave = {QStringLiteral("PCS_ID")};
    DefineAcessos(*this, access::CodigosCadastro);
    DefineCampos(*qryPadrao, {{"PCS_ID", db::ColumnType::Integer, 0, "ID", false, true},
                              {"Descricao", db::ColumnType::Text, 50, "Descrição", false}});
    qryPadrao->beforeDelete = [](db::RecordSet& ds) {
        db::Database db = ds.database();
        const QString d = ds.value(QStringLiteral("Descricao")).toString();
        Audita(db, QStringLiteral("ProjetoConta_Situacao"), QStringLiteral("Apagar"), d, d);
    };
    edtPesqId = Edita(*this, tbsPesquisa, "edtPesqId", QStringLiteral("ID"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    FechaPesquisa(*this);
    edtId = Edita(*this, tbsDados, "edtId", QStringLiteral("ID"), "PCS_ID");
    edtId->setReadOnly(true);
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "Descricao");
    // The list opens with every row.
    qryPadrao->setSql(QStringLiteral("SELECT PCS_ID, Descricao FROM Rirod_ProjetoConta_Situacao"));
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TFrm_Cadastro_Situacao_ContaIdentificadora::~TFrm_Cadastro_Situacao_ContaIdentificadora() = default;

void TFrm_Cadastro_Situacao_ContaIdentificadora::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("PCS_ID, Descricao"));
    // A code that is not a number looks for 0.
    if (!edtPesqId->text().trimmed().isEmpty()) {
        qint64 id = 0;
        NumeroDigitado(edtPesqId->text(), id);
        filtraIgual(QStringLiteral("PCS_ID"), id);
    }
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("Descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFrm_Cadastro_Situacao_ContaIdentificadora::btnGravarClick()
{
    // The audit row is written only with a successful save, in its transaction.
    const bool inserindo = qryPadrao->state() == db::DataSetState::Insert;
    const QString antiga = qryPadrao->fieldByName(QStringLiteral("Descricao")).oldValue().toString();
    GravaComAuditoria(*this, [this] { TfrmCadastroPadraoCx::btnGravarClick(); },
                      [this, inserindo, antiga](db::Database& db) {
                          const QString d = qryPadrao->value(QStringLiteral("Descricao")).toString();
                          Audita(db, QStringLiteral("ProjetoConta_Situacao"),
                                 inserindo ? QStringLiteral("Inserir") : QStringLiteral("Editar"), d,
                                 inserindo ? d : antiga);
                      });
    btnProcuraClick();
}

void TFrm_Cadastro_Situacao_ContaIdentificadora::btnApagarClick()
{
    if (qryPadrao->isActive() && !qryPadrao->isEmpty()
        && !core::CodigoNaoUsado(core::database(), QStringLiteral("Rirod_ProjetoConta"), QStringLiteral("PCS_P_ID"),
                                 qryPadrao->value(QStringLiteral("PCS_ID")).toInt())) {
        ui::warning(QStringLiteral("Atenção! Não é possível excluir uma Situação vinculada a uma Conta Identificadora."));
        return;
    }
    TfrmCadastroPadraoCx::btnApagarClick();
}

void TFrm_Cadastro_Situacao_ContaIdentificadora::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) btnGravarClick();
    TfrmCadastroPadraoCx::btnOkClick();
}

} // namespace lavrix::registries
