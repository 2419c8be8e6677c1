#include "registries/screens/abastribunalprovidencia.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "core/routines/safesave.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/correspondente_regras.h"
#include "registries/screens/coderegistryscreen.h"
#include "registries/screens/tform_advogado.h"
#include "registries/screens/tfrm_copia_providencia.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;
const QString kAbaTribunal = s("Tribunal x Acesso ( peças )");
const QString kAbaProvidencias = s("Contratação Providências");

QLineEdit* campoProvidencia(QGridLayout* g, QWidget* pai, const char* nome, const QString& rotulo, int l, int c)
{
    return campoRotulado(g, pai, nullptr, QLatin1String(nome), rotulo, {}, l, c);
}

QPushButton* botaoProvidencia(QHBoxLayout* l, QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = criaBotao(pai, QLatin1String(nome), texto);
    l->addWidget(b);
    return b;
}

} // namespace

AbasTribunalProvidencia::AbasTribunalProvidencia(TForm_Advogado* tela) : QObject(tela), m_tela(tela)
{
    setObjectName(QStringLiteral("AbasTribunalProvidencia"));
    m_outrosEmails = core::datamGer().LeParametroLogico(QStringLiteral("BackOfficeDeProvidencia"));

    // ---- "Tribunal x Acesso ( peças )"
    qrySenhas = new db::RecordSet(this);
    qrySenhas->setObjectName(QStringLiteral("qrySenhas"));
    qrySenhas->setSql(QStringLiteral("SELECT id, tribunal, advogado, usuario, senha, distribuicao FROM Rirod_Tribunal_Senha "
                                     "WHERE advogado = :adv ORDER BY tribunal"));
    qrySenhas->setUpdateTable(QStringLiteral("Rirod_Tribunal_Senha"), {QStringLiteral("id")});
    qrySenhas->addField(QStringLiteral("id"), db::ColumnType::Integer).setAutoIncrement();
    tsTribunal = new QWidget;
    tsTribunal->setObjectName(QStringLiteral("tsTribunal"));
    tela->pgcPrincipal->addTab(tsTribunal, kAbaTribunal);
    auto* lt = new QVBoxLayout(tsTribunal);
    gridSenhas = new ui_common::Grid(tsTribunal);
    gridSenhas->setObjectName(QStringLiteral("gridSenhas"));
    // The grid never shows the password.
    ui_common::bindGrid(gridSenhas, qrySenhas,
                        {{QStringLiteral("id"), QStringLiteral("ID"), 60},
                         {QStringLiteral("tribunal"), QStringLiteral("Tribunal"), 120},
                         {QStringLiteral("usuario"), s("Usuário"), 200}});
    lt->addWidget(gridSenhas, 1);
    auto* gt = new QGridLayout;
    auto* ltr = new QLabel(QStringLiteral("Tribunal"), tsTribunal);
    cbTribunal = new QComboBox(tsTribunal);
    cbTribunal->setObjectName(QStringLiteral("cbTribunal"));
    {
        db::Query q = core::database().query(ConsultaTribunaisIntegracao());
        q.exec();
        while (q.next()) cbTribunal->addItem(q.value(0).toString());
    }
    db::bindComboBox(cbTribunal, qrySenhas, QStringLiteral("tribunal"));
    ltr->setBuddy(cbTribunal);
    gt->addWidget(ltr, 0, 0);
    gt->addWidget(cbTribunal, 0, 1);
    edtUsuarioTribunal = campoProvidencia(gt, tsTribunal, "edtUsuarioTribunal", s("Usuário"), 1, 0);
    edtUsuarioTribunal->setMaxLength(50);
    db::bindEdit(edtUsuarioTribunal, qrySenhas, QStringLiteral("usuario"));
    // Not bound: blank unless a new password is typed.
    edtSenhaTribunal = campoProvidencia(gt, tsTribunal, "edtSenhaTribunal", QStringLiteral("Senha"), 2, 0);
    edtSenhaTribunal->setEchoMode(QLineEdit::Password);
    edtSenhaTribunal->setMaxLength(TamanhoMaximoSenhaTribunal);
    edtSenhaTribunal->setPlaceholderText(s("(deixe em branco para manter a senha gravada)"));
    auto* mostrar = criaBotao(tsTribunal, QStringLiteral("btnMostrarSenha"), s("Mostrar \\ Ocultar senha"));
    gt->addWidget(mostrar, 2, 2);
    gt->setColumnStretch(3, 1);
    lt->addLayout(gt);
    auto* bt = new QHBoxLayout;
    auto* insT = botaoProvidencia(bt, tsTribunal, "btnInserirTribunal", QStringLiteral("Inserir"));
    auto* ediT = botaoProvidencia(bt, tsTribunal, "btnEditarTribunal", QStringLiteral("Editar"));
    auto* graT = botaoProvidencia(bt, tsTribunal, "btnGravarTribunal", QStringLiteral("Gravar"));
    auto* canT = botaoProvidencia(bt, tsTribunal, "btnCancelarTribunal", QStringLiteral("Cancelar"));
    auto* apaT = botaoProvidencia(bt, tsTribunal, "btnApagarTribunal", QStringLiteral("Apagar"));
    bt->addStretch(1);
    lt->addLayout(bt);
    ui::conecta(insT, &QPushButton::clicked, this, [this] { insereCredencial(); });
    ui::conecta(ediT, &QPushButton::clicked, this, [this] { editaCredencial(); });
    ui::conecta(graT, &QPushButton::clicked, this, [this] { gravaCredencial(); });
    ui::conecta(canT, &QPushButton::clicked, this, [this] { cancelaCredencial(); });
    ui::conecta(apaT, &QPushButton::clicked, this, [this] { apagaCredencial(); });
    ui::conecta(mostrar, &QPushButton::clicked, this, [this] { mostraSenha(); });
    connect(qrySenhas, &db::RecordSet::stateChanged, this, [this] { estadoSenhasMudou(); });
    // A shown password never stays on screen for another row.
    connect(qrySenhas, &db::RecordSet::currentChanged, this, [this] { ocultaSenha(); });
    connect(qrySenhas, &db::RecordSet::rowsReset, this, [this] { ocultaSenha(); });

    // ---- "Contratação Providências"
    qryCapitais = new db::RecordSet(this);
    qryProvidencias = new db::RecordSet(this);
    qryProvidencias->setObjectName(QStringLiteral("qryProvidencias"));
    qryProvidencias->setSql(QStringLiteral(
        "SELECT CS_Id, CS_Advogado, CS_TipoServico, CS_Comarca, CS_UF, CS_Valor, CS_Tribunal, CS_Email, CS_Outros_Emails "
        "FROM Rirod_Corresp_Servico WHERE CS_Advogado = :adv ORDER BY CS_UF, CS_Comarca"));
    qryProvidencias->setUpdateTable(QStringLiteral("Rirod_Corresp_Servico"), {QStringLiteral("CS_Id")});
    qryProvidencias->addField(QStringLiteral("CS_Id"), db::ColumnType::Integer).setAutoIncrement();
    qryProvidencias->addLookupField(QStringLiteral("DescTipo"), db::ColumnType::Text, QStringLiteral("CS_TipoServico"),
                                    [tela](const QVariant& k) {
                                        return db::lookupValue(*tela->qryTipoServico, QStringLiteral("Codigo"), k,
                                                               QStringLiteral("Descricao"));
                                    });
    qryProvidencias->beforePost = [this](db::RecordSet& r) {
        m_tela->antesDeGravarFilha(r, kAbaProvidencias);
        r.setValue(QStringLiteral("CS_UF"), r.value(QStringLiteral("CS_UF")).toString().toUpper());
    };
    qryProvidencias->beforeEdit = [](db::RecordSet& r) {
        // A row without a lawyer is never edited.
        if (r.value(QStringLiteral("CS_Advogado")).toString().isEmpty()) throw db::DataSetError(QString());
    };
    tsProvidencias = new QWidget;
    tsProvidencias->setObjectName(QStringLiteral("tsProvidencias"));
    tela->pgcPrincipal->addTab(tsProvidencias, kAbaProvidencias);
    auto* lp = new QVBoxLayout(tsProvidencias);
    gridProvidencias = new ui_common::Grid(tsProvidencias);
    gridProvidencias->setObjectName(QStringLiteral("gridProvidencias"));
    QList<ui_common::ColunaGrid> colunas{{QStringLiteral("CS_Comarca"), QStringLiteral("Comarca"), 160},
                                         {QStringLiteral("CS_UF"), QStringLiteral("UF"), 40},
                                         {QStringLiteral("DescTipo"), s("Tipo serviço"), 200},
                                         {QStringLiteral("CS_Valor"), QStringLiteral("Valor"), 90},
                                         {QStringLiteral("CS_Email"), QStringLiteral("E-mail"), 200}};
    if (m_outrosEmails) colunas.append({QStringLiteral("CS_Outros_Emails"), QStringLiteral("Outros Emails"), 400});
    ui_common::bindGrid(gridProvidencias, qryProvidencias, colunas);
    lp->addWidget(gridProvidencias, 1);
    auto* gp = new QGridLayout;
    edtUFProvidencia = campoProvidencia(gp, tsProvidencias, "edtUFProvidencia", QStringLiteral("UF"), 0, 0);
    edtUFProvidencia->setMaxLength(2);
    db::bindEdit(edtUFProvidencia, qryProvidencias, QStringLiteral("CS_UF"));
    auto* lc = new QLabel(QStringLiteral("Comarca"), tsProvidencias);
    cbComarcaProvidencia = new QComboBox(tsProvidencias);
    cbComarcaProvidencia->setObjectName(QStringLiteral("cbComarcaProvidencia"));
    db::bindLookupCombo(cbComarcaProvidencia, qryProvidencias, QStringLiteral("CS_Comarca"), qryCapitais,
                        QStringLiteral("Cidade"), QStringLiteral("Cidade"));
    lc->setBuddy(cbComarcaProvidencia);
    gp->addWidget(lc, 0, 2);
    gp->addWidget(cbComarcaProvidencia, 0, 3);
    auto* ltp = new QLabel(s("Tipo serviço"), tsProvidencias);
    auto* cbTipo = new QComboBox(tsProvidencias);
    cbTipo->setObjectName(QStringLiteral("cbTipoServico"));
    db::bindLookupCombo(cbTipo, qryProvidencias, QStringLiteral("CS_TipoServico"), tela->qryTipoServico,
                        QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    ltp->setBuddy(cbTipo);
    gp->addWidget(ltp, 1, 0);
    gp->addWidget(cbTipo, 1, 1);
    db::bindEdit(campoProvidencia(gp, tsProvidencias, "edtValorProvidencia", QStringLiteral("Valor"), 1, 2), qryProvidencias,
                 QStringLiteral("CS_Valor"));
    db::bindEdit(campoProvidencia(gp, tsProvidencias, "edtEmailProvidencia", QStringLiteral("E-mail"), 2, 0), qryProvidencias,
                 QStringLiteral("CS_Email"));
    auto* outros = campoProvidencia(gp, tsProvidencias, "edtOutrosEmails", s("Outros Emails (separar emails por ponto e vírgula(;) )"), 3, 0);
    db::bindEdit(outros, qryProvidencias, QStringLiteral("CS_Outros_Emails"));
    gp->removeWidget(outros);
    gp->addWidget(outros, 3, 1, 1, 3);
    outros->setVisible(m_outrosEmails);
    if (auto* l = qobject_cast<QLabel*>(gp->itemAtPosition(3, 0)->widget())) l->setVisible(m_outrosEmails);
    lp->addLayout(gp);
    auto* bp = new QHBoxLayout;
    auto* insP = botaoProvidencia(bp, tsProvidencias, "btnInserirProvidencia", QStringLiteral("Inserir"));
    auto* graP = botaoProvidencia(bp, tsProvidencias, "btnGravarProvidencia", QStringLiteral("Gravar"));
    auto* canP = botaoProvidencia(bp, tsProvidencias, "btnCancelarProvidencia", QStringLiteral("Cancelar"));
    auto* apaP = botaoProvidencia(bp, tsProvidencias, "btnApagarProvidencia", QStringLiteral("Apagar"));
    auto* copP = botaoProvidencia(bp, tsProvidencias, "btnCopiarProvidencia", QStringLiteral("Copiar "));
    bp->addStretch(1);
    lp->addLayout(bp);
    ui::conecta(insP, &QPushButton::clicked, this, [this] { insereProvidencia(); });
    ui::conecta(graP, &QPushButton::clicked, this, [this] { gravaProvidencia(); });
    ui::conecta(canP, &QPushButton::clicked, this, [this] { qryProvidencias->cancel(); });
    ui::conecta(apaP, &QPushButton::clicked, this, [this] { apagaProvidencia(); });
    ui::conecta(copP, &QPushButton::clicked, this, [this] { copiaProvidencia(); });
    connect(qryProvidencias, &db::RecordSet::stateChanged, this, [this] { estadoProvidenciasMudou(); });
    // Typing the state refilters the cities (upper case).
    connect(edtUFProvidencia, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtUFProvidencia->cursorPosition();
        edtUFProvidencia->setText(t.toUpper());
        edtUFProvidencia->setCursorPosition(pos);
        ui::executa(m_tela, [this] { filtraCapitais(); });
    });

    connect(tela->qryAdvogado, &db::RecordSet::currentChanged, this, [this] { ui::executa(m_tela, [this] { advogadoMudou(); }); });
    connect(tela->qryAdvogado, &db::RecordSet::stateChanged, this, [this] { ui::executa(m_tela, [this] { advogadoMudou(); }); });
    filtraCapitais();
    estadoSenhasMudou();
    estadoProvidenciasMudou();
    advogadoMudou();
}

QString AbasTribunalProvidencia::advogadoAtual() const
{
    db::RecordSet* a = m_tela->qryAdvogado;
    return a->isActive() && !a->isEmpty() && !a->isEditing() ? a->value(QStringLiteral("Codigo")).toString() : QString();
}

void AbasTribunalProvidencia::advogadoMudou()
{
    db::RecordSet* a = m_tela->qryAdvogado;
    if (a->isEditing()) return;
    const QString codigo = advogadoAtual();
    for (db::RecordSet* rs : {qrySenhas, qryProvidencias}) {
        if (rs->isEditing()) rs->cancel();
        rs->close();
        rs->setDatabase(core::database());
        rs->setParam(QStringLiteral("adv"), codigo);
        rs->open();
    }
    edtSenhaTribunal->clear();
    const bool correspondente = !codigo.isEmpty() && a->value(QStringLiteral("Correspondente")).toBool();
    const int i = m_tela->pgcPrincipal->indexOf(tsProvidencias);
    m_tela->pgcPrincipal->setTabVisible(i, correspondente);
    // The hidden state filter takes the lawyer's state.
    if (correspondente) {
        const QSignalBlocker b(edtUFProvidencia);
        filtraCapitais();
    }
}

void AbasTribunalProvidencia::filtraCapitais()
{
    QString uf = qryProvidencias->isActive() && (qryProvidencias->isEditing() || !qryProvidencias->isEmpty())
                     ? qryProvidencias->value(QStringLiteral("CS_UF")).toString()
                     : QString();
    if (qryProvidencias->isEditing()) uf = edtUFProvidencia->text();
    else if (uf.isEmpty() && m_tela->qryAdvogado->isActive() && !m_tela->qryAdvogado->isEmpty())
        uf = m_tela->qryAdvogado->value(QStringLiteral("UF")).toString();
    qryCapitais->close();
    qryCapitais->setDatabase(core::database());
    qryCapitais->setSql(ConsultaCapitais(!uf.isEmpty()));
    qryCapitais->clearParams();
    if (!uf.isEmpty()) qryCapitais->setParam(QStringLiteral("uf"), uf.toUpper());
    qryCapitais->open();
}

void AbasTribunalProvidencia::estadoSenhasMudou()
{
    const bool editando = qrySenhas->isEditing();
    const bool vazio = !qrySenhas->isActive() || qrySenhas->isEmpty();
    auto liga = [this](const char* nome, bool on) {
        if (auto* b = tsTribunal->findChild<QPushButton*>(QLatin1String(nome))) b->setEnabled(on);
    };
    liga("btnGravarTribunal", editando);
    liga("btnCancelarTribunal", editando);
    edtSenhaTribunal->setEnabled(editando);
    liga("btnInserirTribunal", !editando);
    liga("btnEditarTribunal", !editando && !vazio);
    liga("btnApagarTribunal", !editando && !vazio);
    liga("btnMostrarSenha", !editando && !vazio);
    if (!editando || m_senhaVisivel) ocultaSenha();
}

void AbasTribunalProvidencia::ocultaSenha()
{
    m_senhaVisivel = false;
    edtSenhaTribunal->setEchoMode(QLineEdit::Password);
    if (!qrySenhas->isEditing()) edtSenhaTribunal->clear();
}

void AbasTribunalProvidencia::estadoProvidenciasMudou()
{
    const bool editando = qryProvidencias->isEditing();
    const bool vazio = !qryProvidencias->isActive() || qryProvidencias->isEmpty();
    auto liga = [this](const char* nome, bool on) {
        if (auto* b = tsProvidencias->findChild<QPushButton*>(QLatin1String(nome))) b->setEnabled(on);
    };
    liga("btnInserirProvidencia", !editando);
    liga("btnApagarProvidencia", !editando && !vazio);
    liga("btnCopiarProvidencia", !editando && !vazio);
    liga("btnGravarProvidencia", editando);
    liga("btnCancelarProvidencia", editando);
}

void AbasTribunalProvidencia::insereCredencial()
{
    if (!qrySenhas->isActive() || advogadoAtual().isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar um Advogado"));
        return;
    }
    if (qrySenhas->isEditing()) return;
    qrySenhas->append();
    qrySenhas->setValue(QStringLiteral("advogado"), advogadoAtual());
    edtSenhaTribunal->clear();
}

void AbasTribunalProvidencia::editaCredencial()
{
    if (!qrySenhas->isActive() || qrySenhas->isEmpty() || qrySenhas->isEditing()) return;
    qrySenhas->edit();
    edtSenhaTribunal->clear();
}

bool AbasTribunalProvidencia::gravaCredencial()
{
    if (!qrySenhas->isEditing()) return true;
    CredencialTribunal c;
    c.id = qrySenhas->state() == db::DataSetState::Insert ? QVariant() : qrySenhas->value(QStringLiteral("id"));
    c.advogado = qrySenhas->value(QStringLiteral("advogado")).toString();
    c.tribunal = qrySenhas->value(QStringLiteral("tribunal")).toString();
    c.usuario = qrySenhas->value(QStringLiteral("usuario")).toString();
    c.senhaDigitada = edtSenhaTribunal->text();
    db::Database db = core::database();
    if (const auto recusa = RecusaCredencialTribunal(db, c)) {
        ui::warning(*recusa);
        return false;
    }
    if (!c.senhaDigitada.isEmpty()) qrySenhas->setValue(QStringLiteral("senha"), SenhaTribunalParaGravar(c.senhaDigitada));
    if (!core::SalvaDataSet(*qrySenhas, QStringLiteral("Rirod_Tribunal_Senha"))) return false;
    edtSenhaTribunal->clear();
    return true;
}

void AbasTribunalProvidencia::cancelaCredencial()
{
    if (qrySenhas->isEditing()) qrySenhas->cancel();
    edtSenhaTribunal->clear();
}

void AbasTribunalProvidencia::apagaCredencial()
{
    if (!qrySenhas->isActive() || qrySenhas->isEmpty() || qrySenhas->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Deseja excluir o registro ?"), QStringLiteral("Excluir"))) return;
    core::ApagaDataSet(*qrySenhas);
}

void AbasTribunalProvidencia::mostraSenha()
{
    if (!qrySenhas->isActive() || qrySenhas->isEmpty() || qrySenhas->isEditing()) return;
    if (m_senhaVisivel) {
        ocultaSenha();
        return;
    }
    db::Database db = core::database();
    QString senha;
    if (!MostraSenhaTribunal(db, qrySenhas->value(QStringLiteral("id")), &senha)) return;
    edtSenhaTribunal->setEchoMode(QLineEdit::Normal);
    edtSenhaTribunal->setText(senha);
    m_senhaVisivel = true;
}

void AbasTribunalProvidencia::insereProvidencia()
{
    if (!qryProvidencias->isActive() || qryProvidencias->isEditing()) return;
    if (m_tela->qryAdvogado->isEditing()) {
        ui::information(s("É necessário gravar as edições realizadas no advogado, antes de inserir as Manutenções Providências."));
        return;
    }
    const QString codigo = advogadoAtual();
    qryProvidencias->append();
    qryProvidencias->setValue(QStringLiteral("CS_Advogado"), codigo.isEmpty() ? QVariant() : codigo);
    filtraCapitais();
    edtUFProvidencia->setFocus();
}

bool AbasTribunalProvidencia::gravaProvidencia()
{
    if (!qryProvidencias->isEditing()) return true;
    return core::SalvaDataSet(*qryProvidencias, QStringLiteral("Rirod_Corresp_Servico"));
}

void AbasTribunalProvidencia::apagaProvidencia()
{
    if (!qryProvidencias->isActive() || qryProvidencias->isEmpty() || qryProvidencias->isEditing()) return;
    if (!ui::confirm(QStringLiteral("deseja apagar este registro?"))) return;
    core::ApagaDataSet(*qryProvidencias);
}

void AbasTribunalProvidencia::copiaProvidencia()
{
    if (!qryProvidencias->isActive() || qryProvidencias->isEmpty() || qryProvidencias->isEditing()) return;
    OrigemProvidencia o;
    o.advogado = advogadoAtual();
    o.tipoServico = qryProvidencias->value(QStringLiteral("CS_TipoServico")).toString();
    o.comarca = qryProvidencias->value(QStringLiteral("CS_Comarca")).toString();
    o.uf = qryProvidencias->value(QStringLiteral("CS_UF")).toString();
    o.valor = Currency::fromVariant(qryProvidencias->value(QStringLiteral("CS_Valor"))).toString(2);
    o.email = qryProvidencias->value(QStringLiteral("CS_Email")).toString();
    o.outrosEmails = qryProvidencias->value(QStringLiteral("CS_Outros_Emails")).toString();
    {
        TFrm_Copia_Providencia dlg(o, m_tela);
        dlg.exec();
    }
    advogadoMudou();
}

} // namespace lavrix::registries
