// The personalised structure of the template screen in generator mode: the
// user's own structure of the current template beside the standard tree,
// items taken over by buttons or by dragging, removed, moved within their
// section, and the document generated from it.
#include "core/session.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/personalizacaopecas.h"
#include "documents/screens/tform_gedpecas.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {

constexpr int PapelLinhaPers = Qt::UserRole + 1;
constexpr int PapelLinhaPadrao = Qt::UserRole + 1; // as the standard tree keeps it
inline const QString kMimeItemPeca = QStringLiteral("application/x-lavrix-item-peca");

DonoPersonalizacao donoPers(int peca) { return {core::session().userCode, peca}; }

// Suspends a tree's screen updates until the scope ends, also on failure.
struct SuspendeArvore {
    QWidget* w;
    explicit SuspendeArvore(QWidget* a) : w(a) { w->setUpdatesEnabled(false); }
    ~SuspendeArvore() { w->setUpdatesEnabled(true); }
};

} // namespace

QWidget* TForm_GedPecas::criaBotoesUtilizar(QWidget* pai)
{
    pnlUtilizar = new QWidget(pai);
    pnlUtilizar->setObjectName(QStringLiteral("pnlUtilizar"));
    auto* h = new QHBoxLayout(pnlUtilizar);
    h->setContentsMargins(0, 0, 0, 0);
    btnUtilizaItem = botao(pnlUtilizar, "btnUtilizaItem", QStringLiteral("Utilizar item"),
                           QStringLiteral("Utiliza item selecionado em Estrutura Personalizada"));
    btnUtilizaPadrao = botao(pnlUtilizar, "btnUtilizaPadrao", QStringLiteral("Padrão"),
                             QStringLiteral("Enviar todos os itens padrão para Estrutura Personalizada"));
    btnUtilizaTodos = botao(pnlUtilizar, "btnUtilizaTodos", QStringLiteral("Todos"),
                            QStringLiteral("Enviar todos os itens para Estrutura Personalizada"));
    for (QPushButton* b : {btnUtilizaItem, btnUtilizaPadrao, btnUtilizaTodos}) h->addWidget(b);
    h->addStretch();
    pnlUtilizar->hide();
    ui::conecta(btnUtilizaItem, &QPushButton::clicked, this, [this] { UtilizaItem(); });
    ui::conecta(btnUtilizaPadrao, &QPushButton::clicked, this, [this] { btnUtilizaPadraoClick(); });
    ui::conecta(btnUtilizaTodos, &QPushButton::clicked, this, [this] { btnUtilizaTodosClick(); });
    return pnlUtilizar;
}

QWidget* TForm_GedPecas::criaPersonalizada(QWidget* pai)
{
    pnlPersonalizada = new QWidget(pai);
    pnlPersonalizada->setObjectName(QStringLiteral("pnlPersonalizada"));
    auto* v = new QVBoxLayout(pnlPersonalizada);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(QStringLiteral("Estrutura Personalizada"), pnlPersonalizada));
    auto* h = new QHBoxLayout;
    btnRetiraTodos = botao(pnlPersonalizada, "btnRetiraTodos", QStringLiteral("Todos"),
                           QStringLiteral("Retira todos os itens da Estrutura Personalizada"));
    btnRetiraItem = botao(pnlPersonalizada, "btnRetiraItem", QStringLiteral("Retirar Item"),
                          QStringLiteral("Retira item selecionado de Estrutura Personalizada"));
    btnSubirPers = botao(pnlPersonalizada, "btnSubirPers", QStringLiteral("Subir"), QStringLiteral("Subir ordem de item selecionado"));
    btnDescerPers = botao(pnlPersonalizada, "btnDescerPers", QStringLiteral("Descer"), QStringLiteral("Descer ordem de item selecionado"));
    for (QPushButton* b : {btnRetiraTodos, btnRetiraItem, btnSubirPers, btnDescerPers}) h->addWidget(b);
    h->addStretch();
    v->addLayout(h);
    arvPersonalizada = new QTreeWidget(pnlPersonalizada);
    arvPersonalizada->setObjectName(QStringLiteral("arvPersonalizada"));
    arvPersonalizada->setHeaderLabels({QStringLiteral("Seção"), QStringLiteral("Item - Peça")});
    arvPersonalizada->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arvPersonalizada->setColumnWidth(0, 180);
    // The personalised tree takes whatever is dragged over it.
    arvPersonalizada->setAcceptDrops(true);
    arvPersonalizada->viewport()->setAcceptDrops(true);
    arvPersonalizada->viewport()->installEventFilter(this);
    arvPadrao->viewport()->installEventFilter(this);
    v->addWidget(arvPersonalizada, 1);
    pnlPersonalizada->hide();
    ui::conecta(btnRetiraTodos, &QPushButton::clicked, this, [this] { btnRetiraTodosClick(); });
    ui::conecta(btnRetiraItem, &QPushButton::clicked, this, [this] { btnRetiraItemClick(); });
    ui::conecta(btnSubirPers, &QPushButton::clicked, this, [this] { btnSubirPersClick(); });
    ui::conecta(btnDescerPers, &QPushButton::clicked, this, [this] { btnDescerPersClick(); });
    ui::conecta(pgcPecas, &QTabWidget::currentChanged, this, [this](int) {
        if (pgcPecas->currentWidget() == tabEstrutura && m_personalizando) arvPersonalizada->expandAll();
    });
    return pnlPersonalizada;
}

void TForm_GedPecas::aplicaPersonalizacao()
{
    pnlPersonalizada->setVisible(m_personalizando);
    pnlUtilizar->setVisible(m_personalizando);
}

void TForm_GedPecas::btnPersonalizarClick()
{
    if (pecaAtual() <= 0) return;
    pgcPecas->setCurrentWidget(tabEstrutura);
    m_personalizando = true;
    // Every item of the template may be personalised.
    reabreLinhas(-1);
    abrePersonalizada(0);
    aplicaControles();
    arvPadrao->expandAll();
    arvPersonalizada->expandAll();
}

void TForm_GedPecas::btnVoltarPadraoClick()
{
    pgcPecas->setCurrentWidget(tabEstrutura);
    FechaPersonalizacao();
}

void TForm_GedPecas::FechaPersonalizacao()
{
    // The stored rows stay for the next time.
    m_personalizando = false;
    m_arrastoArmado = false;
    reabreLinhas(-1);
    arvPadrao->expandAll();
    m_linhasPers.clear();
    arvPersonalizada->clear();
    aplicaControles();
}

void TForm_GedPecas::abrePersonalizada(int puId, qint64 chave)
{
    const int id = pecaAtual();
    m_linhasPers = id > 0 ? EstruturaPersonalizada(core::database(), core::session().userCode, id) : QList<LinhaEstrutura>();
    const QSignalBlocker b(arvPersonalizada);
    arvPersonalizada->clear();
    QHash<int, QTreeWidgetItem*> secoes;
    QTreeWidgetItem* alvo = nullptr;
    for (int i = 0; i < m_linhasPers.size(); ++i) {
        const LinhaEstrutura& l = m_linhasPers[i];
        QTreeWidgetItem* no = nullptr;
        if (!l.item()) {
            no = new QTreeWidgetItem(arvPersonalizada, {l.secao, QString()});
            secoes.insert(l.peId, no);
        } else if (QTreeWidgetItem* pai = secoes.value(l.peId)) {
            no = new QTreeWidgetItem(pai, {QString(), l.ppDescricao});
        }
        if (!no) continue;
        no->setData(0, PapelLinhaPers, i);
        if ((puId > 0 && l.puId == puId) || (puId <= 0 && chave >= 0 && !l.item() && l.chave == chave)) alvo = no;
    }
    arvPersonalizada->expandAll();
    if (alvo) arvPersonalizada->setCurrentItem(alvo);
    else if (arvPersonalizada->topLevelItemCount() > 0) arvPersonalizada->setCurrentItem(arvPersonalizada->topLevelItem(0));
}

const LinhaEstrutura* TForm_GedPecas::linhaPersonalizadaAtual() const
{
    QTreeWidgetItem* no = arvPersonalizada->currentItem();
    if (!no) return nullptr;
    const int i = no->data(0, PapelLinhaPers).toInt();
    return i >= 0 && i < m_linhasPers.size() ? &m_linhasPers[i] : nullptr;
}

void TForm_GedPecas::UtilizaItem()
{
    const LinhaEstrutura* atual = linhaAtual();
    if (m_linhas.isEmpty() || !atual) return;
    const LinhaEstrutura l = *atual;
    if (l.item()) {
        db::Database& db = core::database();
        UtilizaItemPersonalizado(db, donoPers(pecaAtual()), l);
        // The cursor on the item, new or already there.
        int puId = 0;
        for (const LinhaEstrutura& p : EstruturaPersonalizada(db, core::session().userCode, pecaAtual()))
            if (p.peId == l.peId && p.ppId == l.ppId) puId = p.puId;
        abrePersonalizada(puId);
        return;
    }
    if (l.peId > 0) UtilizaSecao(l.peId, l.secao);
}

void TForm_GedPecas::UtilizaSecao(int idSecao, const QString& titulo)
{
    if (!ui::confirm(PerguntaItensSecaoPers(titulo), kTituloItensSecaoPers, ui::PromptKind::Warning)) return;
    {
        const SuspendeArvore s(arvPadrao);
        UtilizaItensPersonalizados(core::database(), donoPers(pecaAtual()), m_linhas, idSecao);
    }
    abrePersonalizada(0, idSecao);
}

void TForm_GedPecas::btnUtilizaTodosClick()
{
    if (pecaAtual() <= 0) return;
    if (!ui::confirm(kPerguntaTodosPers, kTituloTodosPers, ui::PromptKind::Warning)) return;
    {
        const SuspendeArvore s(arvPadrao);
        UtilizaItensPersonalizados(core::database(), donoPers(pecaAtual()), m_linhas);
    }
    abrePersonalizada(0);
}

void TForm_GedPecas::btnUtilizaPadraoClick()
{
    if (pecaAtual() <= 0) return;
    if (!ui::confirm(kPerguntaPadraoPers, kTituloPadraoPers, ui::PromptKind::Warning)) return;
    PersonalizadaPadrao(core::database(), donoPers(pecaAtual()), m_pastaDono);
    reabreLinhas(-1);
    abrePersonalizada(0);
    arvPadrao->expandAll();
}

void TForm_GedPecas::btnRetiraTodosClick()
{
    if (pecaAtual() <= 0) return;
    if (!ui::confirm(kPerguntaLimpaPers, kTituloLimpaPers, ui::PromptKind::Warning)) return;
    LimpaPersonalizada(core::database(), donoPers(pecaAtual()));
    abrePersonalizada(0);
}

void TForm_GedPecas::btnRetiraItemClick()
{
    const LinhaEstrutura* l = linhaPersonalizadaAtual();
    if (!l || l->puId <= 0) return;
    const int secao = l->peId;
    RetiraItemPersonalizado(core::database(), donoPers(pecaAtual()), l->puId);
    abrePersonalizada(0, secao);
}

void TForm_GedPecas::movePersonalizada(int passo)
{
    const LinhaEstrutura* l = linhaPersonalizadaAtual();
    if (!l || l->puId <= 0) return;
    const int puId = l->puId;
    MoveItemPersonalizado(core::database(), donoPers(pecaAtual()), puId, passo);
    abrePersonalizada(puId);
}

void TForm_GedPecas::btGeraPecaClick()
{
    const int id = pecaAtual();
    if (id <= 0) return;
    pgcPecas->setCurrentWidget(tabEstrutura);
    RenumeraPersonalizada(core::database(), core::session().userCode, id);
    abrePersonalizada(0);
    if (!ui::confirm(kPerguntaPecaPersonalizada, kTituloPecaPersonalizada, ui::PromptKind::Warning)) return;
    bGerapecas(m_linhasPers);
}

bool TForm_GedPecas::escolheLinhaPadrao(int idSecao, int idItem)
{
    for (QTreeWidgetItemIterator it(arvPadrao); *it; ++it) {
        const int i = (*it)->data(0, PapelLinhaPadrao).toInt();
        if (i < 0 || i >= m_linhas.size()) continue;
        if (m_linhas[i].peId == idSecao && m_linhas[i].ppId == idItem) {
            arvPadrao->setCurrentItem(*it);
            return true;
        }
    }
    return false;
}

void TForm_GedPecas::arrastoPressionado(const QPoint& pos)
{
    m_arrastoArmado = false;
    // Dragging is personalising's, never while the template is being edited.
    if (!m_personalizando || !btnNovaSecao->isHidden()) return;
    QTreeWidgetItem* no = arvPadrao->itemAt(pos);
    if (!no) return;
    const int i = no->data(0, PapelLinhaPadrao).toInt();
    if (i < 0 || i >= m_linhas.size()) return;
    m_arrastoSecao = m_linhas[i].peId;
    m_arrastoItem = m_linhas[i].ppId;
    m_inicioArrasto = pos;
    m_arrastoArmado = true;
}

void TForm_GedPecas::arrastoMovido(const QPoint& pos, Qt::MouseButtons botoes)
{
    if (!m_arrastoArmado || !(botoes & Qt::LeftButton)) return;
    if ((pos - m_inicioArrasto).manhattanLength() < QApplication::startDragDistance()) return;
    m_arrastoArmado = false;
    auto* drag = new QDrag(arvPadrao);
    auto* dados = new QMimeData;
    dados->setData(kMimeItemPeca, QByteArray::number(m_arrastoSecao) + ' ' + QByteArray::number(m_arrastoItem));
    drag->setMimeData(dados);
    // The drop on the personalised tree takes the item over (soltaNaPersonalizada);
    // ending anywhere else forgets the row.
    drag->exec(Qt::CopyAction);
    m_arrastoSecao = m_arrastoItem = 0;
}

void TForm_GedPecas::soltaNaPersonalizada()
{
    if (!m_personalizando || m_arrastoSecao <= 0) return;
    const int secao = m_arrastoSecao, item = m_arrastoItem;
    m_arrastoSecao = m_arrastoItem = 0;
    if (escolheLinhaPadrao(secao, item)) UtilizaItem();
}

bool TForm_GedPecas::eventFilter(QObject* o, QEvent* e)
{
    if (o == arvPadrao->viewport()) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton) arrastoPressionado(m->position().toPoint());
        } else if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            ui::executa(this, [&] { arrastoMovido(m->position().toPoint(), m->buttons()); });
        } else if (e->type() == QEvent::MouseButtonRelease) {
            // A click, no drag.
            m_arrastoArmado = false;
            m_arrastoSecao = m_arrastoItem = 0;
        }
    } else if (o == arvPersonalizada->viewport()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            static_cast<QDropEvent*>(e)->acceptProposedAction();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            static_cast<QDropEvent*>(e)->acceptProposedAction();
            ui::executa(this, [this] { soltaNaPersonalizada(); });
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace lavrix::documents
