#include "registries/smallcodes/tfrm_cad_grupo_economico_cliente.h"

#include "core/access/accesscodes.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLineEdit>

namespace lavrix::registries {

namespace access = core::access;

namespace {
const QString kArquivo = QStringLiteral("GrupoCliente");
}

TFrm_Cad_Grupo_Economico_Cliente::TFrm_Cad_Grupo_Economico_Cliente(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("Frm_Cad_Grupo_Economico_Cliente"));
    setWindowTitle(QStringLiteral("Cadastro de Grupos Econômicos de Clientes"));
    Tabela = QStringLiteral("Rirod_GrupoCliente");
    Chave = {QStringLiteral("Codigo")};
    DefineAcessos(*this, access::GruposEconomicos, access::GruposEconomicos, access::GruposEconomicosApagar,
                  access::GruposEconomicos, access::GruposEconomicos);
    DefineCampos(*qryPadrao, {{"Codigo", db::ColumnType::Text, 15, "Código", true},
                              {"Descricao", db::ColumnType::Text, 40, "Descrição"},
                              {"Login", db::ColumnType::Text, 50, "Login"},
                              {"SenhaLogin", db::ColumnType::Text, 32, "Senha", false, false, false},
                              {"CodPerfilLogin", db::ColumnType::Integer, 0, "Código Perfil Login", false, false, false},
                              {"Inativo", db::ColumnType::Boolean, 0, "Inativo", true}});
    qryPadrao->onNewRecord = [](db::RecordSet& ds) { ds.setValue(QStringLiteral("Inativo"), false); };
    qryPadrao->afterEdit = [this](db::RecordSet& ds) { m_codigoLembrado = ds.value(QStringLiteral("Codigo")).toString(); };
    qryPadrao->beforeDelete = [](db::RecordSet& ds) {
        db::Database db = ds.database();
        Audita(db, kArquivo, QStringLiteral("Excluir"), ds.value(QStringLiteral("Codigo")).toString(),
               ds.value(QStringLiteral("Descricao")).toString());
    };
    edtPesqCodigo = Edita(*this, tbsPesquisa, "edtPesqCodigo", QStringLiteral("Código"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código"), "Codigo");
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "Descricao");
    edtLogin = Edita(*this, tbsDados, "edtLogin", QStringLiteral("Login"), "Login");
    edtSenha = Edita(*this, tbsDados, "edtSenha", QStringLiteral("Senha"), "SenhaLogin");
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setMaxLength(32767);
    chkInativo = Marca(*this, tbsDados, "chkInativo", QStringLiteral("Inativo"), "Inativo");
    qryPadrao->setSql(QStringLiteral("SELECT Codigo, Descricao, Login, SenhaLogin, CodPerfilLogin, Inativo FROM Rirod_GrupoCliente"));
    FormCreate();
}

TFrm_Cad_Grupo_Economico_Cliente::~TFrm_Cad_Grupo_Economico_Cliente() = default;

QString TFrm_Cad_Grupo_Economico_Cliente::digestSenha(const QString& senha)
{
    return QString::fromLatin1(QCryptographicHash::hash(senha.toUtf8(), QCryptographicHash::Md5).toHex());
}

void TFrm_Cad_Grupo_Economico_Cliente::showEvent(QShowEvent* e)
{
    TfrmCadastroPadraoCx::showEvent(e);
    if (!qryPadrao->isActive()) qryPadrao->open();
}

void TFrm_Cad_Grupo_Economico_Cliente::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("Codigo, Descricao, Login, SenhaLogin, CodPerfilLogin, Inativo"));
    if (!edtPesqCodigo->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("Codigo"), edtPesqCodigo->text().trimmed());
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("Descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TFrm_Cad_Grupo_Economico_Cliente::btnInserirClick()
{
    if (!qryPadrao->isActive()) qryPadrao->open();
    TfrmCadastroPadraoCx::btnInserirClick();
}

void TFrm_Cad_Grupo_Economico_Cliente::btnGravarClick()
{
    // The code change, the unlinking of the clients, the audit rows and the
    // group's row are saved together or not at all.
    db::Database db = core::database();
    db::Transaction t(db);
    TfrmCadastroPadraoCx::btnGravarClick();
    if (qryPadrao->isEditing()) throw ui::Abort();
    t.commit();
    m_codigoLembrado = qryPadrao->value(QStringLiteral("Codigo")).toString();
}

void TFrm_Cad_Grupo_Economico_Cliente::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) btnGravarClick();
    TfrmCadastroPadraoCx::btnOkClick();
}

void TFrm_Cad_Grupo_Economico_Cliente::qryPadraoBeforePost(db::RecordSet& ds)
{
    db::Database db = core::database();
    const bool inserindo = ds.state() == db::DataSetState::Insert;
    const QString codigo = ds.value(QStringLiteral("Codigo")).toString().trimmed();
    const QString descricao = ds.value(QStringLiteral("Descricao")).toString();
    if (codigo.isEmpty()) {
        ui::information(QStringLiteral("Favor informar o código, campo obrigatório!"));
        throw ui::Abort();
    }
    db::Field& login = ds.fieldByName(QStringLiteral("Login"));
    if (login.asString() != login.oldValue().toString() && login.asString().contains(QLatin1Char('.'))) {
        ui::information(QStringLiteral("Não são aceitos logins com o caracter ") + QStringLiteral("'.'") + QStringLiteral("."));
        throw ui::Abort();
    }
    // A typed password is stored only as its digest; an empty one stores
    // nothing, and a login needs a password.
    db::Field& senha = ds.fieldByName(QStringLiteral("SenhaLogin"));
    if (senha.asString() != senha.oldValue().toString()) {
        if (senha.asString().isEmpty()) {
            senha.clear();
            ds.fieldByName(QStringLiteral("CodPerfilLogin")).clear();
        } else {
            senha.setValue(digestSenha(senha.asString()));
            ds.setValue(QStringLiteral("CodPerfilLogin"), 10);
        }
    }
    if (!login.asString().trimmed().isEmpty() && senha.asString().isEmpty()) {
        ui::information(QStringLiteral("Informe a senha do login do grupo."));
        throw ui::Abort();
    }
    if (inserindo) {
        Audita(db, kArquivo, QStringLiteral("Inserir"), codigo, descricao);
    } else {
        Audita(db, kArquivo, QStringLiteral("Editar"), codigo, descricao,
               ds.fieldByName(QStringLiteral("Descricao")).oldValue().toString());
        if (!m_codigoLembrado.isEmpty() && codigo != m_codigoLembrado.trimmed()) {
            if (!core::TrocaCodigo(QStringLiteral("SP_Rirod_Troca_Codigo_GrupoCLiente"), m_codigoLembrado, codigo, false))
                throw ui::Abort();
        }
        db::Field& inativo = ds.fieldByName(QStringLiteral("Inativo"));
        // The clients already carry the code as saved now.
        const QString& codigoAntigo = codigo;
        if (inativo.asBool() && !inativo.oldValue().toBool()
            && db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CliFor WHERE GrupoCli = :g"),
                         {{QStringLiteral("g"), codigoAntigo}})
                       .toLongLong() > 0
            && ui::confirm(QStringLiteral("Deseja desvincular o Grupo Econômico dos clientes associados a este registro?"))) {
            try {
                db::Transaction t(db);
                db.exec(QStringLiteral("UPDATE Rirod_CliFor SET GrupoCli = NULL WHERE GrupoCli = :g"),
                        {{QStringLiteral("g"), codigoAntigo}});
                Audita(db, QStringLiteral("CliFor"), QStringLiteral("GrupoCli_Update"), QStringLiteral("Desc:") + descricao,
                       QStringLiteral("Old GrupoCli") + codigoAntigo, QStringLiteral("New GrupoCli: Null"));
                t.commit();
            } catch (const std::exception&) {
                ui::information(
                    QStringLiteral("Ocorreu um erro e não foi possível desvincular o Grupo Econômico dos clientes."));
            }
        }
    }
}

} // namespace lavrix::registries
