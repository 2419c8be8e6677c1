#include "registries/smallcodes/tfrmcadastrotiposdocumentos.h"

#include "core/access/accesscodes.h"
#include "core/routines/trocacodigo.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"
#include <QHBoxLayout>
#include <QToolButton>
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

namespace {
constexpr int kTamanhoCodigo = 6;

QToolButton* ajuda(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("?"));
    QObject::connect(b, &QToolButton::clicked, b, [b, texto] { ui::executa(b, [texto] { ui::information(texto); }); });
    return b;
}

// A control with its help button beside it, in a holder the base button
// rule enables while editing.
QWidget* comAjuda(QWidget* aba, QWidget* controle, QToolButton* botao)
{
    auto* w = new QWidget(aba);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    controle->setParent(w);
    l->addWidget(controle, 1);
    botao->setParent(w);
    l->addWidget(botao);
    return w;
}
} // namespace

TfrmCadastroTiposDocumentos::TfrmCadastroTiposDocumentos(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmCadastroTiposDocumentos"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Documentos"));
    Tabela = QStringLiteral("Rirod_TipoDoc");
    Chave = {QStringLiteral("Codigo")};
    DefineAcessos(*this, access::CodigosFinanceiros);
    DefineCampos(*qryPadrao, {{"Codigo", db::ColumnType::Text, kTamanhoCodigo, "Código"},
                              {"Descricao", db::ColumnType::Text, 30, "Descrição"},
                              {"TipoTributo", db::ColumnType::Text, 10, "Tipo de Tributo"},
                              {"Transferencia", db::ColumnType::Integer, 0, "Transferência"},
                              {"FormaLancamento", db::ColumnType::Text, 10, "Forma de Lançamento"}});
    edtPesqId = Edita(*this, tbsPesquisa, "edtPesqId", QStringLiteral("ID"));
    edtPesqDescricao = Edita(*this, tbsPesquisa, "edtPesqDescricao", QStringLiteral("Descrição"));
    FechaPesquisa(*this);
    edtCodigo = Edita(*this, tbsDados, "edtCodigo", QStringLiteral("Código"), "Codigo");
    edtDescricao = Edita(*this, tbsDados, "edtDescricao", QStringLiteral("Descrição"), "Descricao");
    QList<QPair<QString, QVariant>> tributos{{QString(), QString()}};
    for (const char* t : {"DARFN", "DARFS", "GARE", "GNRE", "GPS", "FGTS", "IPTU", "IPVA", "DPVAT"})
        tributos.append({QString::fromLatin1(t), QString::fromLatin1(t)});
    auto* form = Formulario(tbsDados);
    cbxTipoTributo = Lista(*this, tbsDados, "cbxTipoTributo", QString(), "TipoTributo", tributos);
    form->addRow(QStringLiteral("Tipo de Tributo"),
                 comAjuda(tbsDados, cbxTipoTributo, ajuda(tbsDados, "btnAjudaTipoTributo", QStringLiteral(
                     "Este campo deverá ser preenchido para o tipo de documento que seja um TRIBUTO."))));
    chkTransferencia = new QCheckBox(QStringLiteral("Transferência"), tbsDados);
    chkTransferencia->setObjectName(QStringLiteral("chkTransferencia"));
    db::bindCheckBox(chkTransferencia, qryPadrao, QStringLiteral("Transferencia"), 1, 0);
    form->addRow(QString(), comAjuda(tbsDados, chkTransferencia, ajuda(tbsDados, "btnAjudaTransferencia", QStringLiteral(
                     "Esta opção deverá ser marcada para o tipo de documento utilizado para transferência bancária."))));
    QList<QPair<QString, QVariant>> formas;
    for (const char* t : {"DOC_TED", "TED_OUTRA", "TED_MESMA", "TED_TRANSF", "TED_PGSAL"})
        formas.append({QString::fromLatin1(t), QString::fromLatin1(t)});
    cbxFormaLancamento = Lista(*this, tbsDados, "cbxFormaLancamento", QString(), "FormaLancamento", formas);
    form->addRow(QStringLiteral("Forma de Lançamento"),
                 comAjuda(tbsDados, cbxFormaLancamento, ajuda(tbsDados, "btnAjudaFormaLancamento", QStringLiteral(
                     "Este campo deverá ser informado quando o tipo de documento for utilizado em transferência "
                     "bancária, para designar o tipo de transferência."))));
    btnTrocarCodigo = new QPushButton(QStringLiteral("Trocar Código"), Panel9);
    btnTrocarCodigo->setObjectName(QStringLiteral("btnTrocarCodigo"));
    Panel9->layout()->addWidget(btnTrocarCodigo);
    ui::conecta(btnTrocarCodigo, &QPushButton::clicked, this, [this] { btnTrocarCodigoClick(); });
    qryPadrao->setSql(QStringLiteral("SELECT Codigo, Descricao, TipoTributo, Transferencia, FormaLancamento FROM Rirod_TipoDoc"));
    btnRelatorio->show(); // the standard listing of the search
    FormCreate();
}

TfrmCadastroTiposDocumentos::~TfrmCadastroTiposDocumentos() = default;

void TfrmCadastroTiposDocumentos::btnProcuraClick()
{
    TfrmCadastroPadraoCx::btnProcuraClick();
    Seleciona(*this, QStringLiteral("Codigo, Descricao, TipoTributo, Transferencia, FormaLancamento"));
    if (!edtPesqId->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("Codigo"), edtPesqId->text().trimmed());
    if (!edtPesqDescricao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("Descricao"), edtPesqDescricao->text().trimmed());
    abrePesquisa();
}

void TfrmCadastroTiposDocumentos::btnGravarClick()
{
    TfrmCadastroPadraoCx::btnGravarClick();
    qryPadrao->refresh();
}

void TfrmCadastroTiposDocumentos::dsPadraoStateChange()
{
    TfrmCadastroPadraoCx::dsPadraoStateChange();
    if (edtCodigo) edtCodigo->setReadOnly(qryPadrao->state() != db::DataSetState::Insert);
}

void TfrmCadastroTiposDocumentos::btnTrocarCodigoClick()
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty()) return;
    const std::optional<QString> resposta =
        ui::prompts().input(QStringLiteral("Troca de código"), QStringLiteral("Novo Código"), QString());
    if (!resposta || resposta->isEmpty()) return;
    const QString novo = *resposta;
    if (novo.size() > kTamanhoCodigo) {
        ui::warning(QStringLiteral("O tamanho máximo do código é de %1 caracteres!").arg(kTamanhoCodigo));
        return;
    }
    if (novo.contains(QLatin1Char('\''))) {
        ui::warning(QStringLiteral("Não possível informar aspas simples (') para novo código!"));
        return;
    }
    try {
        const QString antigo = qryPadrao->value(QStringLiteral("Codigo")).toString();
        if (!core::TrocaCodigo(QStringLiteral("SP_Rirod_TrocaCodigoTipoDocumento"), antigo, novo, true)) return;
        btnProcuraClick();
        qryPadrao->locate(QStringLiteral("Codigo"), novo);
    } catch (const ui::Abort&) {
        throw;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao trocar código.\n") + ui::exceptionText(e));
    }
}

} // namespace lavrix::registries
