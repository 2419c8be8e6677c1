/*
 * Shows notes or pending lots as rows with check boxes and reports what the user ticked and which
 * report order was chosen. Both lists exist at once and mostraListaLotes hides one of them; the
 * marking buttons and the two counters act on the other, while notasMarcadas and lotesMarcados
 * each read their own list. Filling a list and switching between them end in a recount, so the
 * counters follow the list on display. The panel runs no operation itself: its user reads the
 * selection, the order and the cancellation reason from it.
 */
#include "nfse_transmission/screens/painelnotasnfse.h"

#include "invoices/rules/ordemnfse.h"
#include "nfse_transmission/screens/camposnfseenvio.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

namespace {

using ::lavrix::text::s;

// The visible texts go through s, as they may hold accents like those of "seleção", while the
// object name is read as Latin-1 and should stay plain ASCII.
QToolButton* botaoFerramentaNFSe(QWidget* pai, const char* nome, const char* texto, const char* dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(s(texto));
    b->setToolTip(s(dica));
    return b;
}

} // namespace

PainelNotasNFSe::PainelNotasNFSe(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Tbs_Notas"));
    auto* raiz = new QVBoxLayout(this);
    p_acao = new QLabel(this);
    p_acao->setObjectName(s("p_acao"));
    p_acao->setAutoFillBackground(true);
    p_acao->setMargin(6);
    raiz->addWidget(p_acao);

    auto* ferramentas = new QHBoxLayout;
    Sb_MarcaTodos = botaoFerramentaNFSe(this, "Sb_MarcaTodos", "Marcar", "Marcar Todos");
    Sb_DesmarcaTodos = botaoFerramentaNFSe(this, "Sb_DesmarcaTodos", "Desmarcar", "Desmarcar Todos");
    SB_Inverter_Selecao = botaoFerramentaNFSe(this, "SB_Inverter_Selecao", "Inverter", "Inverter seleção");
    for (QToolButton* b : {Sb_MarcaTodos, Sb_DesmarcaTodos, SB_Inverter_Selecao}) ferramentas->addWidget(b);
    ferramentas->addStretch();
    raiz->addLayout(ferramentas);

    Lst_NF = listaMarcavelNFSe(this, "Lst_NF",
                               {s("Número Reg"), s("Lote"), s("Cliente"), s("Valor"), s("Número NFSe"), s("Status Lote")});
    Lst_NF->setToolTip(s("Duplo click para ver a mensagem de erro"));
    Lst_Lotes_Pendentes = listaMarcavelNFSe(this, "Lst_Lotes_Pendentes",
                                            {s("ID"), s("Lote"), s("Prefeitura"), s("Data Envio"), s("Situação"), s("Unidade"),
                                             s("Qtd NFSe"), s("CodUnidade")});
    // The unit's code travels with the row but isn't shown; this index has to follow if a column
    // is added before it.
    Lst_Lotes_Pendentes->setColumnHidden(7, true);
    Lst_Lotes_Pendentes->setVisible(false);
    raiz->addWidget(Lst_NF, 1);
    raiz->addWidget(Lst_Lotes_Pendentes, 1);

    Grb_Motivo_Cancelamento = new QGroupBox(s(" Motivo do cancelamento : "), this);
    Grb_Motivo_Cancelamento->setObjectName(s("Grb_Motivo_Cancelamento"));
    auto* lm = new QVBoxLayout(Grb_Motivo_Cancelamento);
    Mm_Motivo_Cancelamento = new QPlainTextEdit(Grb_Motivo_Cancelamento);
    Mm_Motivo_Cancelamento->setObjectName(s("Mm_Motivo_Cancelamento"));
    Mm_Motivo_Cancelamento->setMaximumHeight(60);
    lm->addWidget(Mm_Motivo_Cancelamento);
    Grb_Motivo_Cancelamento->setVisible(false);
    raiz->addWidget(Grb_Motivo_Cancelamento);

    p_ordem_nf = new QGroupBox(s("Ordem do Relatório"), this);
    p_ordem_nf->setObjectName(s("p_ordem_nf"));
    auto* lo = new QHBoxLayout(p_ordem_nf);
    Lst_Campos_Ordem = new QListWidget(p_ordem_nf);
    Lst_Campos_Ordem->setObjectName(s("Lst_Campos_Ordem"));
    Lst_Campos_Ordem_Sel = new QListWidget(p_ordem_nf);
    Lst_Campos_Ordem_Sel->setObjectName(s("Lst_Campos_Ordem_Sel"));
    auto* lb = new QVBoxLayout;
    SB_Add_Ordem = botaoFerramentaNFSe(p_ordem_nf, "SB_Add_Ordem", ">", "Adicionar");
    SB_Remove_Ordem = botaoFerramentaNFSe(p_ordem_nf, "SB_Remove_Ordem", "<", "Remover");
    lb->addWidget(SB_Add_Ordem);
    lb->addWidget(SB_Remove_Ordem);
    for (QListWidget* l : {Lst_Campos_Ordem, Lst_Campos_Ordem_Sel}) l->setMaximumHeight(100);
    lo->addWidget(Lst_Campos_Ordem);
    lo->addLayout(lb);
    lo->addWidget(Lst_Campos_Ordem_Sel);
    p_ordem_nf->setVisible(false);
    raiz->addWidget(p_ordem_nf);

    auto* botoes = new QHBoxLayout;
    Btn_EnviarOutlook = new QPushButton(s("Enviar Outlook"), this);
    Btn_EnviarOutlook->setObjectName(s("Btn_EnviarOutlook"));
    Btn_EnviarOutlook->setVisible(false);
    Btn_Voltar = new QPushButton(s("Passo anterior"), this);
    Btn_Voltar->setObjectName(s("Btn_Voltar"));
    Btn_Cancelar_Exec = new QPushButton(s("Sair"), this);
    Btn_Cancelar_Exec->setObjectName(s("Btn_Cancelar_Exec"));
    Btn_Executar = new QPushButton(s("Executar"), this);
    Btn_Executar->setObjectName(s("Btn_Executar"));
    botoes->addWidget(Btn_EnviarOutlook);
    botoes->addStretch();
    for (QPushButton* b : {Btn_Voltar, Btn_Cancelar_Exec, Btn_Executar}) botoes->addWidget(b);
    raiz->addLayout(botoes);

    auto* barra = new QStatusBar(this);
    barra->setObjectName(s("StatusBar1"));
    barra->setSizeGripEnabled(false);
    lblQuantidade = new QLabel(s("0"), barra);
    lblQuantidade->setObjectName(s("lblQuantidade"));
    lblSelecionados = new QLabel(s("0"), barra);
    lblSelecionados->setObjectName(s("lblSelecionados"));
    progresso = new QProgressBar(barra);
    progresso->setObjectName(s("ProgressBar1"));
    progresso->setValue(0);
    barra->addWidget(new QLabel(s("Quantidade NFSe "), barra));
    barra->addWidget(lblQuantidade);
    barra->addWidget(new QLabel(s("Quantidade selecionado"), barra));
    barra->addWidget(lblSelecionados);
    barra->addPermanentWidget(progresso, 1);
    raiz->addWidget(barra);

    ui::conecta(Sb_MarcaTodos, &QToolButton::clicked, this, [this] { marca(0); });
    ui::conecta(Sb_DesmarcaTodos, &QToolButton::clicked, this, [this] { marca(1); });
    ui::conecta(SB_Inverter_Selecao, &QToolButton::clicked, this, [this] { marca(2); });
    // A tick made by hand reaches the counters through this signal. Code that changes many rows
    // blocks it and recounts once.
    for (QTreeWidget* l : {Lst_NF, Lst_Lotes_Pendentes})
        ui::conecta(l, &QTreeWidget::itemChanged, this, [this] { QuanidadeNotasLotes(); });
    ui::conecta(SB_Add_Ordem, &QToolButton::clicked, this, [this] { adicionaOrdem(); });
    ui::conecta(SB_Remove_Ordem, &QToolButton::clicked, this, [this] {
        // Deleting a QListWidgetItem also takes it out of its list; with no current row the
        // pointer is null and nothing happens.
        if (QListWidgetItem* i = Lst_Campos_Ordem_Sel->currentItem()) delete i;
    });
}

void PainelNotasNFSe::mostraNotas(const QList<NotaNFSeListada>& notas, OperacaoNFSe operacao)
{
    // Setting a new row's check state raises itemChanged, so 500 notes would cause at least 500
    // full recounts. With the signal blocked, only the call at the end counts.
    const QSignalBlocker b(Lst_NF);
    Lst_NF->clear();
    for (const NotaNFSeListada& n : notas)
        itemMarcavelNFSe(Lst_NF, {n.numero, n.lote, n.cliente, ValorListaNFSe(n.valor),
                                  n.numeroNFSe, StatusLoteNFSe(n, operacao)});
    QuanidadeNotasLotes();
}

void PainelNotasNFSe::mostraLotes(const QList<LotePendenteNFSe>& lotes)
{
    const QSignalBlocker b(Lst_Lotes_Pendentes);
    Lst_Lotes_Pendentes->clear();
    for (const LotePendenteNFSe& l : lotes)
        itemMarcavelNFSe(Lst_Lotes_Pendentes, {QString::number(l.codigo), l.numeroLote, l.prefeitura, MomentoLoteNFSe(l.dataEnvio),
                                               l.situacao, l.unidade, QString::number(l.quantidade), l.codigoUnidade});
    // Counts the list on display, which may still be the notes; mostraListaLotes counts again
    // after the switch.
    QuanidadeNotasLotes();
}

void PainelNotasNFSe::mostraListaLotes(bool lotes)
{
    Lst_NF->setVisible(!lotes);
    Lst_Lotes_Pendentes->setVisible(lotes);
    QuanidadeNotasLotes();
}

// isHidden tells only whether this list itself was hidden. isVisible would also be false while the
// window or tab isn't shown, and the lots would then be taken as the current list.
bool PainelNotasNFSe::listaNotasVisivel() const { return !Lst_NF->isHidden(); }

QTreeWidget* PainelNotasNFSe::listaVisivel() const { return listaNotasVisivel() ? Lst_NF : Lst_Lotes_Pendentes; }

QStringList PainelNotasNFSe::notasMarcadas() const { return marcadosNFSe(Lst_NF); }

QList<qint64> PainelNotasNFSe::lotesMarcados() const
{
    QList<qint64> r;
    // Column 0 was written from l.codigo by mostraLotes, so the text turns back into the same
    // number.
    for (const QString& codigo : marcadosNFSe(Lst_Lotes_Pendentes)) r << codigo.toLongLong();
    return r;
}

void PainelNotasNFSe::banner(const QString& texto, bool vermelho)
{
    bannerNFSe(p_acao, texto, vermelho);
}

// With modo 2, rows that are ticked, unticked, ticked become unticked, ticked, unticked, and
// lblSelecionados goes from 2 to 1. The signal is blocked during the loop, so this takes one
// count.
void PainelNotasNFSe::marca(int modo)
{
    QTreeWidget* l = listaVisivel();
    {
        const QSignalBlocker b(l);
        marcaListaNFSe(l, modo);
    }
    QuanidadeNotasLotes();
}

// Counts the ticks anew instead of adjusting an old total, so it can be called after any change
// and more than once. An empty list gives 0 and 0.
void PainelNotasNFSe::QuanidadeNotasLotes()
{
    const QTreeWidget* l = listaVisivel();
    int marcados = 0;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->checkState(0) == Qt::Checked) ++marcados;
    lblQuantidade->setText(QString::number(l->topLevelItemCount()));
    lblSelecionados->setText(QString::number(marcados));
}

// Rebuilds both sides. salva has the comma-separated form that imprimeNFSe stores: "A,B*" gives
// the two chosen rows A and B*. The left side offers the descriptions of codes 0 to 4.
void PainelNotasNFSe::CarregaCamposOrdem(const QString& salva)
{
    Lst_Campos_Ordem->clear();
    for (int i = 0; i <= 4; ++i) Lst_Campos_Ordem->addItem(invoices::RetornaDescricaoOrdemNFSe(i));
    Lst_Campos_Ordem_Sel->clear();
    // Splitting an empty string would give one blank row, so a default order takes its place; the
    // chosen list then has an entry, which imprimeNFSe requires.
    const QStringList escolhidas = salva.isEmpty() ? QStringList{s("Número NFSe")} : salva.split(QLatin1Char(','));
    Lst_Campos_Ordem_Sel->addItems(escolhidas);
}

// Returns the rows from top to bottom with their asterisks; the result is empty once all were
// removed, and imprimeNFSe refuses that.
QStringList PainelNotasNFSe::ordemEscolhida() const
{
    QStringList r;
    for (int i = 0; i < Lst_Campos_Ordem_Sel->count(); ++i) r << Lst_Campos_Ordem_Sel->item(i)->text();
    return r;
}

void PainelNotasNFSe::adicionaOrdem()
{
    const QListWidgetItem* escolhida = Lst_Campos_Ordem->currentItem();
    if (!escolhida) return;
    if (!Lst_Campos_Ordem_Sel->findItems(escolhida->text(), Qt::MatchExactly).isEmpty()) return;
    const bool crescente = ui::confirm(s("Ordem Crescente ?"), s("Ordem"));
    // The asterisk marks a descending field: X is stored as X* when the user declines ascending
    // order, and it travels in the row's text to the saved setting and the print service.
    Lst_Campos_Ordem_Sel->addItem(crescente ? escolhida->text() : escolhida->text() + QLatin1Char('*'));
}

} // namespace lavrix::nfse_transmission
