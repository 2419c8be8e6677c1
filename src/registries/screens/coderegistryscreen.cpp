#include "registries/screens/coderegistryscreen.h"

#include "core/datamodule/atualizacaoarquivos.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/report/datasource.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/usoscodigo.h"
#include "core/session.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/reports/listagemregistro.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/search/pesquisas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {
class FiltroEnter : public QObject {
public:
    explicit FiltroEnter(QObject* dono) : QObject(dono) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
                if (auto* w = qobject_cast<QWidget*>(o)) {
                    QWidget* proximo = w->nextInFocusChain();
                    while (proximo != w && !((proximo->focusPolicy() & Qt::TabFocus) && proximo->isVisible() &&
                                             proximo->isEnabled()))
                        proximo = proximo->nextInFocusChain();
                    proximo->setFocus(Qt::TabFocusReason);
                }
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};
} // namespace

void EnterMoveFoco(QWidget* janela, const QList<QWidget*>& campos)
{
    auto* filtro = new FiltroEnter(janela);
    for (QWidget* c : campos) c->installEventFilter(filtro);
}

QPushButton* criaBotao(QWidget* parent, const QString& objectName, const QString& texto)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* campoRotulado(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                         const QString& coluna, int linha, int col, int span, int tamanho)
{
    auto* l = new QLabel(rotulo, pai);
    l->setObjectName(QStringLiteral("lbl") + nome.mid(3));
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (tamanho > 0) e->setMaxLength(tamanho);
    if (tamanho > 0 && tamanho <= 3) e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('W')) * (tamanho + 1) + 12);
    l->setBuddy(e);
    g->addWidget(l, linha, col);
    g->addWidget(e, linha, col + 1, 1, span);
    if (rs) db::bindEdit(e, rs, coluna);
    return e;
}

QLabel* valorRotulado(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                      const QString& coluna, int linha)
{
    auto* l = new QLabel(rotulo, pai);
    auto* v = new QLabel(pai);
    v->setObjectName(nome);
    db::bindLabel(v, rs, coluna);
    g->addWidget(l, linha, 0);
    g->addWidget(v, linha, 1);
    return v;
}

CodeRegistryScreen::CodeRegistryScreen(const QString& objectName, const QString& table, const QStringList& keyFields,
                                       QWidget* parent, bool pesquisaPadrao)
    : QDialog(parent), m_table(table)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 600);
    m_raiz = new QVBoxLayout(this);

    qry = new db::RecordSet(this);
    qry->setObjectName(QStringLiteral("qry") + objectName.mid(objectName.indexOf(QLatin1Char('_')) + 1));
    qry->setDatabase(core::database());
    qry->setUpdateTable(table, keyFields);

    pgcPrincipal = new QTabWidget(this);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    tsPesquisa = new QWidget;
    tsPesquisa->setObjectName(QStringLiteral("tsPesquisa"));
    tsDados = new QWidget;
    tsDados->setObjectName(QStringLiteral("tsDados"));
    pgcPrincipal->addTab(tsPesquisa, QStringLiteral("Pesquisa"));
    pgcPrincipal->addTab(tsDados, QStringLiteral("Dados"));
    m_raiz->addWidget(pgcPrincipal);

    // A screen with a search of its own puts it on tsPesquisa itself.
    if (pesquisaPadrao) {
        auto* lp = new QGridLayout(tsPesquisa);
        lp->addWidget(new QLabel(QStringLiteral("Código"), tsPesquisa), 0, 0);
        edtPesqCodigo = new QLineEdit(tsPesquisa);
        edtPesqCodigo->setObjectName(QStringLiteral("edtPesqCodigo"));
        lp->addWidget(edtPesqCodigo, 0, 1);
        lp->addWidget(new QLabel(QStringLiteral("Descrição"), tsPesquisa), 1, 0);
        edtPesqDescricao = new QLineEdit(tsPesquisa);
        edtPesqDescricao->setObjectName(QStringLiteral("edtPesqDescricao"));
        lp->addWidget(edtPesqDescricao, 1, 1, 1, 3);
        auto* rotuloStatus = new QLabel(QStringLiteral("Status"), tsPesquisa);
        lp->addWidget(rotuloStatus, 0, 2);
        cbStatus = new QComboBox(tsPesquisa);
        cbStatus->setObjectName(QStringLiteral("cbStatus"));
        cbStatus->addItems({QStringLiteral("Todos"), QStringLiteral("Ativo"), QStringLiteral("Inativo")});
        lp->addWidget(cbStatus, 0, 3);
        rotuloStatus->setObjectName(QStringLiteral("lblStatus"));
        rotuloStatus->setBuddy(cbStatus);
        auto* listar = new QGroupBox(QStringLiteral("Listar por"), tsPesquisa);
        listar->setObjectName(QStringLiteral("rgListarPor"));
        auto* ll = new QHBoxLayout(listar);
        rbListarCodigo = new QRadioButton(QStringLiteral("Código"), listar);
        rbListarCodigo->setObjectName(QStringLiteral("rbListarCodigo"));
        rbListarDescricao = new QRadioButton(QStringLiteral("Descrição"), listar);
        rbListarDescricao->setObjectName(QStringLiteral("rbListarDescricao"));
        rbListarCodigo->setChecked(true);
        ll->addWidget(rbListarCodigo);
        ll->addWidget(rbListarDescricao);
        lp->addWidget(listar, 2, 0, 1, 2);
        btnProcurar = criaBotao(tsPesquisa, QStringLiteral("btnProcurar"), QStringLiteral("&Procurar"));
        btnLimpar = criaBotao(tsPesquisa, QStringLiteral("btnLimpar"), QStringLiteral("&Limpar"));
        lp->addWidget(btnProcurar, 2, 2);
        lp->addWidget(btnLimpar, 2, 3);
        lp->setRowStretch(3, 1);
    }

    dados = new QGridLayout(tsDados);

    arvore = new ui_common::Grid(this, ui_common::Grid::Kind::TreeList);
    arvore->setObjectName(QStringLiteral("arvore"));
    ui_common::ConfiguraTreeList(arvore);
    arvore->setCellSelect(false);
    m_raiz->addWidget(arvore, 1);

    m_botoes = new QHBoxLayout;
    btnInserir = criaBotao(this, QStringLiteral("btnInserir"), QStringLiteral("&Inserir"));
    btnOK = criaBotao(this, QStringLiteral("btnOK"), QStringLiteral("&OK"));
    btnGravar = criaBotao(this, QStringLiteral("btnGravar"), QStringLiteral("&Gravar"));
    btnApagar = criaBotao(this, QStringLiteral("btnApagar"), QStringLiteral("&Apagar"));
    btnCancela = criaBotao(this, QStringLiteral("btnCancela"), QStringLiteral("&Cancela"));
    btnImprimir = criaBotao(this, QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"));
    chkFrenteVerso = new QCheckBox(QStringLiteral("Imprime frente/verso?"), this);
    chkFrenteVerso->setObjectName(QStringLiteral("chkFrenteVerso"));
    for (QWidget* w : {static_cast<QWidget*>(btnInserir), static_cast<QWidget*>(btnGravar),
                       static_cast<QWidget*>(btnCancela), static_cast<QWidget*>(btnApagar)})
        m_botoes->addWidget(w);
    m_botoes->addStretch(1);
    m_botoes->addWidget(chkFrenteVerso);
    m_botoes->addWidget(btnImprimir);
    m_botoes->addWidget(btnOK);
    m_raiz->addLayout(m_botoes);

    if (pesquisaPadrao) {
        ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { pesquisa(); });
        ui::conecta(btnLimpar, &QPushButton::clicked, this,
                    [this] { ui_common::LimpaFiltrosPesquisa(this, QStringLiteral("tsPesquisa")); });
    }
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { insere(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { cancela(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { apaga(); });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { ok(); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { imprime(); });
    connect(qry, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estadoMudou(); }); });
    qry->beforeEdit = [this](db::RecordSet& r) { codigoInicial = r.value(QStringLiteral("Codigo")).toString(); };
    qry->beforeInsert = [this](db::RecordSet&) { codigoInicial.clear(); };
    installEventFilter(this);
}

void CodeRegistryScreen::estadoMudou()
{
    const db::DataSetState s = qry->state();
    const bool navega = s == db::DataSetState::Browse;
    const bool editando = qry->isEditing();
    btnOK->setEnabled(true);
    btnGravar->setEnabled(editando);
    btnApagar->setEnabled(navega);
    btnCancela->setEnabled(editando);
    btnInserir->setEnabled(!editando);
    arvore->setEnabled(!editando);
}

db::SqlCondition CodeRegistryScreen::condicaoStatus() const
{
    if (!cbStatus) return {};
    if (cbStatus->currentText() == QLatin1String("Ativo")) return db::SqlCondition::equals(QStringLiteral("Ativo"), 1);
    if (cbStatus->currentText() == QLatin1String("Inativo")) return db::SqlCondition::equals(QStringLiteral("Ativo"), 0);
    return {};
}

db::SqlCondition CodeRegistryScreen::condicoesPesquisa(bool descricaoInicio) const
{
    db::SqlCondition c;
    if (!edtPesqCodigo) return c;
    if (!edtPesqCodigo->text().isEmpty()) c &= db::SqlCondition::startsWith(QStringLiteral("Codigo"), edtPesqCodigo->text());
    if (!edtPesqDescricao->text().isEmpty()) {
        const QString t = edtPesqDescricao->text();
        c &= db::SqlCondition(QStringLiteral("fold(Descricao) LIKE fold(?)"),
                              {descricaoInicio ? t + QLatin1Char('%') : QLatin1Char('%') + t + QLatin1Char('%')});
    }
    if (!cbStatus->isHidden()) c &= condicaoStatus();
    return c;
}

void CodeRegistryScreen::abrePesquisa(const db::SqlCondition& condicao)
{
    qry->close();
    qry->setDatabase(core::database());
    qry->setSql(QStringLiteral("SELECT * FROM %1 WHERE 1 = 1").arg(m_table) + condicao.andClause() +
                (rbListarDescricao && rbListarDescricao->isChecked() ? QStringLiteral(" ORDER BY Descricao") : QStringLiteral(" ORDER BY Codigo")));
    qry->clearParams();
    const db::Params p = condicao.params();
    for (auto it = p.cbegin(); it != p.cend(); ++it) qry->setParam(it.key(), it.value());
    qry->open();
}

void CodeRegistryScreen::pesquisa() { abrePesquisa(condicoesPesquisa()); }

bool CodeRegistryScreen::grava()
{
    if (!qry->isEditing()) return true;
    if (!core::SalvaDataSet(*qry, m_table)) return false;
    core::AtualizaCadastro(m_table);
    return true;
}

void CodeRegistryScreen::insere()
{
    if (!qry->isActive()) pesquisa();
    qry->append();
    pgcPrincipal->setCurrentWidget(tsDados);
}

void CodeRegistryScreen::apaga()
{
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    if (core::ApagaDataSet(*qry)) core::AtualizaCadastro(m_table);
}

void CodeRegistryScreen::apagaCodigoGuardado(const QString& recusaSemDireito)
{
    if (!qry->isActive() || qry->isEmpty()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::CodigosApagar), false)) {
        ui::information(recusaSemDireito);
        return;
    }
    if (!core::PodeAlterarDadosAdm()) return;
    if (!CodigoLivreParaExclusao(core::database(), m_table, QStringLiteral("Codigo"),
                                 qry->value(QStringLiteral("Codigo")).toString()))
        return;
    CodeRegistryScreen::apaga();
}

void CodeRegistryScreen::cancela()
{
    if (qry->isEditing()) qry->cancel();
}

void CodeRegistryScreen::ok()
{
    if (qry->isEditing() && !grava()) return;
    accept();
}

void CodeRegistryScreen::localiza(const QString& codigo)
{
    if (qry->isActive()) qry->locate(QStringLiteral("Codigo"), codigo, db::RecordSet::CaseInsensitive);
}

QLineEdit* CodeRegistryScreen::campoTexto(const QString& objectName, const QString& rotulo, const QString& field, int row,
                                          int col, int span)
{
    auto* l = new QLabel(rotulo, tsDados);
    l->setObjectName(QStringLiteral("lbl") + objectName.mid(3));
    auto* e = new QLineEdit(tsDados);
    e->setObjectName(objectName);
    l->setBuddy(e);
    dados->addWidget(l, row, col);
    dados->addWidget(e, row, col + 1, 1, span);
    db::bindEdit(e, qry, field);
    return e;
}

void ImprimeListagem(db::RecordSet* rs, bool duplex, const QString& titulo, const QString& tituloJanela,
                     const QList<ColunaListagem>& colunas, bool total)
{
    QStringList campos;
    for (const ColunaListagem& c : colunas)
        if (!campos.contains(c.campo)) campos << c.campo;
    auto rel = ui_common::MontaListagem(ui_common::LinhasDoRegistro(*rs, campos), titulo, colunas, total);
    rel->setDuplex(duplex);
    ui_common::ExibeRelatorio(*rel, tituloJanela);
}

void CodeRegistryScreen::listagem(const QString& titulo, const QString& tituloJanela,
                                  const QList<ColunaListagem>& colunas, bool total)
{
    ImprimeListagem(qry, chkFrenteVerso->isChecked(), titulo, tituloJanela, colunas, total);
}

bool CodeRegistryScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
        const bool altG = k->key() == Qt::Key_G && k->modifiers() == Qt::AltModifier;
        if ((enter || altG) && qobject_cast<QLineEdit*>(focusWidget())) {
            focusNextChild();
            return altG ? QDialog::eventFilter(watched, event) : true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CodeRegistryScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_layoutRestaurado) return;
    m_layoutRestaurado = true;
    ui::executa(this, [this] {
        if (core::database().isValid()) restauraLayouts();
    });
}

void CodeRegistryScreen::restauraLayouts() { ui_common::RestauraLayoutTreeList(this, arvore); }

void CodeRegistryScreen::reject()
{
    // Esc with an insert or edit pending asks before the record is dropped;
    // "Não" keeps the window and the record.
    if (qry->isEditing()) {
        if (!ui::confirm(QStringLiteral("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas."))) return;
        qry->cancel();
    }
    QDialog::reject();
}

void CodeRegistryScreen::closeEvent(QCloseEvent* event)
{
    // A visible window closes through reject(), which asks about a pending
    // edit and keeps the window on "Não"; a hidden one just drops it.
    if (!isVisible() && qry->isEditing()) qry->cancel();
    QDialog::closeEvent(event);
}

} // namespace lavrix::registries
