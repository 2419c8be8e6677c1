/*
 * Builds two halves side by side, a month calendar with its range options on the left and the
 * movement criteria on the right. A calendar click is only announced through diaClicado; the date
 * boxes change when periodoDoCalendario is called with a day, which asks periodoCalendario for the
 * range and writes it into them. The selection of several movement types is not stored here, so
 * its two buttons end in signals. preenche then copies the current state of the right half into
 * the criteria.
 */
#include "folders/search/panels/painelmovimentacoes.h"

#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

// Indexed by month number minus one, so the order must stay January to December. The names are
// fixed in Portuguese and do not depend on the system locale.
const QStringList kMesesCalendario{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                                   QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                                   QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                                   QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

} // namespace

// Turns one day into a first and last date. The options counted in days start at the day itself
// and add to it: 10/05/2024 with SeteDias gives 10/05 to 17/05, with QuinzeDias 10/05 to 25/05.
// The options named after a calendar unit go back to the start of that unit instead, so the day
// may fall anywhere inside the range.
QPair<QDate, QDate> periodoCalendario(const QDate& d, BuscaCalendario escolha)
{
    switch (escolha) {
    case BuscaCalendario::SeteDias: return {d, d.addDays(7)};
    case BuscaCalendario::Semana: {
        // Qt numbers weekdays from 1 for Monday to 7 for Sunday, so this steps back to Monday.
        // Wednesday 15/05/2024 is day 3: 1 - 3 = -2 gives 13/05, and six days more give Sunday
        // 19/05. A Monday adds zero and stays where it is.
        const QDate inicio = d.addDays(1 - d.dayOfWeek());
        return {inicio, inicio.addDays(6)};
    }
    case BuscaCalendario::QuinzeDias: return {d, d.addDays(15)};
    case BuscaCalendario::TrintaDias: return {d, d.addDays(30)};
    // daysInMonth takes care of month lengths and leap years: any day of February 2024 gives 01/02
    // to 29/02, and of February 2023 01/02 to 28/02.
    case BuscaCalendario::Mes: return {QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), d.daysInMonth())};
    case BuscaCalendario::Ano: return {QDate(d.year(), 1, 1), QDate(d.year(), 12, 31)};
    // Both fall through to the single-day range below, so Manual also starts out with the given
    // day at both ends.
    case BuscaCalendario::Dia:
    case BuscaCalendario::Manual: break;
    }
    return {d, d};
}

PainelMovimentacoes::PainelMovimentacoes(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsMovimentacoes"));
    auto* h = new QHBoxLayout(p);
    auto* esquerda = new QVBoxLayout;
    auto* mes = new QHBoxLayout;
    auto* anterior = fp::botao(p, "btnMesAnterior", QStringLiteral("<"), QStringLiteral("Mês anterior"));
    auto* proximo = fp::botao(p, "btnMesProximo", QStringLiteral(">"), QStringLiteral("Próximo mês"));
    lblMes = new QLabel(p);
    lblMes->setObjectName(QStringLiteral("lblMes"));
    lblMes->setAlignment(Qt::AlignCenter);
    mes->addWidget(anterior);
    mes->addWidget(lblMes, 1);
    mes->addWidget(proximo);
    esquerda->addLayout(mes);
    calMov = new QCalendarWidget(p);
    calMov->setObjectName(QStringLiteral("calMov"));
    // The built-in bar is hidden because the two arrow buttons and lblMes above the calendar take
    // its place; the label therefore has to be kept in step by ajusteCalendario.
    calMov->setNavigationBarVisible(false);
    calMov->setGridVisible(true);
    esquerda->addWidget(calMov);
    // The captions stand in the same order as the enumerators of BuscaCalendario, because
    // periodoDoCalendario casts the checked id straight to that enum. A new option has to be added
    // at the same position in both.
    esquerda->addWidget(fp::grupoRadio(p, QStringLiteral("Buscar do calendário"), "rgBuscarCalendario",
                                   {QStringLiteral("Dia"), QStringLiteral("7 dias"), QStringLiteral("Semana"),
                                    QStringLiteral("15 dias"), QStringLiteral("30 Dias"), QStringLiteral("Mês"),
                                    QStringLiteral("Ano"), QStringLiteral("Manual")},
                                   3, &rgCalendario, 0));
    esquerda->addStretch(1);
    h->addLayout(esquerda);

    // The right half is a widget of its own so that the form arranges only this side, while the
    // outer horizontal layout keeps the calendar beside it.
    auto* direita = new QWidget(p);
    fp::Formulario f(direita);
    chkUsarDatas = fp::caixaMarca(direita, QStringLiteral("Usar datas"), "chkUsarDatas");
    f.sozinho(chkUsarDatas);
    grpData = new QGroupBox(QStringLiteral("Data"), direita);
    grpData->setObjectName(QStringLiteral("grpData"));
    auto* gd = new QGridLayout(grpData);
    edtMovDataIni = fp::caixaData(grpData, "edtMovDataIni");
    edtMovDataFim = fp::caixaData(grpData, "edtMovDataFim");
    gd->addWidget(new QLabel(QStringLiteral("Inicial"), grpData), 0, 0);
    gd->addWidget(edtMovDataIni, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Final"), grpData), 1, 0);
    gd->addWidget(edtMovDataFim, 1, 1);
    f.sozinho(grpData);
    chkUsarDataInsercao = fp::caixaMarca(direita, QStringLiteral("Usar data Inserção"), "chkUsarDataInsercao");
    f.sozinho(chkUsarDataInsercao);
    auto* grpIns = new QGroupBox(QStringLiteral("Data ins. movimento"), direita);
    auto* gi = new QGridLayout(grpIns);
    edtMovInsIni = fp::caixaData(grpIns, "edtMovInsIni");
    edtMovInsFim = fp::caixaData(grpIns, "edtMovInsFim");
    gi->addWidget(new QLabel(QStringLiteral("Inicial"), grpIns), 0, 0);
    gi->addWidget(edtMovInsIni, 0, 1);
    gi->addWidget(new QLabel(QStringLiteral("Final"), grpIns), 1, 0);
    gi->addWidget(edtMovInsFim, 1, 1);
    f.sozinho(grpIns);
    edtMovNumero = fp::caixa(direita, "edtMovNumero");
    f.linha(QStringLiteral("Número"), edtMovNumero);
    cbxMovAdvogado = fp::lista(direita, "cbxMovAdvogado", QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"), "advogado");
    auto* limpaAdv = fp::botao(direita, "btnLimpaMovAdvogado", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaAdv, &QToolButton::clicked, this, [this] { cbxMovAdvogado->limpa(); });
    f.linha(QStringLiteral("Advogado"), cbxMovAdvogado, {limpaAdv});
    cbxMovCodigo = fp::lista(direita, "cbxMovCodigo", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_CodMov ORDER BY Descricao"),
                         "cod_mov");
    auto* limpaCod = fp::botao(direita, "btnLimpaMovCodigo", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiCod = fp::botao(direita, "btnMultiCodMov", QStringLiteral("..."), QStringLiteral("Procura movimentações"));
    f.linha(QStringLiteral("Tipo de movimentação "), cbxMovCodigo, {limpaCod, multiCod});
    // The list is emptied before codigosLimpos goes out, so a directly connected receiver already
    // finds no single type chosen when it drops its own selection.
    ui::conecta(limpaCod, &QToolButton::clicked, this, [this] {
        cbxMovCodigo->limpa();
        fp::reabilita(cbxMovCodigo);
        emit codigosLimpos();
    });
    ui::conecta(multiCod, &QToolButton::clicked, this, [this] { emit pedeCodigos(); });
    cbxMovDecisao = fp::lista(direita, "cbxMovDecisao", QStringLiteral("SELECT * FROM Rirod_Mov_Decisao"));
    auto* limpaDec = fp::botao(direita, "btnLimpaMovDecisao", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaDec, &QToolButton::clicked, this, [this] { cbxMovDecisao->limpa(); });
    f.linha(QStringLiteral("Decisão"), cbxMovDecisao, {limpaDec});
    memMovDescricao = fp::memo(direita, "memMovDescricao");
    f.linha(QStringLiteral("Descrição que contenha"), memMovDescricao);
    chkMovVigilo = fp::caixaMarca(direita, QStringLiteral("Movimentações do Vigilo"), "chkMovVigilo");
    f.sozinho(chkMovVigilo);
    f.fim();
    h->addWidget(direita, 1);

    // Gives the label its first text; no page change has happened yet that could do it.
    ajusteCalendario();
    ui::conecta(anterior, &QToolButton::clicked, this, [this] {
        // January wraps to December of the year before: from January 2024 the year becomes 2024 -
        // 1 and the month 12. Both arguments are worked out before the call, so they still refer
        // to the page being left.
        calMov->setCurrentPage(calMov->yearShown() - (calMov->monthShown() == 1 ? 1 : 0),
                               calMov->monthShown() == 1 ? 12 : calMov->monthShown() - 1);
        ajusteCalendario();
    });
    ui::conecta(proximo, &QToolButton::clicked, this, [this] {
        // The mirror case: December 2024 moves to month 1 of 2025, while every other month keeps
        // its year.
        calMov->setCurrentPage(calMov->yearShown() + (calMov->monthShown() == 12 ? 1 : 0),
                               calMov->monthShown() == 12 ? 1 : calMov->monthShown() + 1);
        ajusteCalendario();
    });
    // Covers page changes that do not come from the arrow buttons, such as moving through the
    // calendar by keyboard.
    ui::conecta(calMov, &QCalendarWidget::currentPageChanged, this, [this](int, int) { ajusteCalendario(); });
    ui::conecta(calMov, &QCalendarWidget::clicked, this, [this](QDate d) { emit diaClicado(d); });
}

void PainelMovimentacoes::ajusteCalendario()
{
    // monthShown counts from 1 and the list from 0. For May 2024, index 4 gives "Maio de 2024".
    lblMes->setText(kMesesCalendario.at(calMov->monthShown() - 1) + QStringLiteral(" de ") + QString::number(calMov->yearShown()));
}


void PainelMovimentacoes::periodoDoCalendario(const QDate& d)
{
    // checkedId is -1 when no button is checked; raising it to 0 makes that case Dia instead of
    // casting a value outside the enum.
    const auto escolha = static_cast<BuscaCalendario>(std::max(0, rgCalendario->checkedId()));
    const QPair<QDate, QDate> p = periodoCalendario(d, escolha);
    // The date group can be edited only under Manual; with the other options the range comes from
    // the calendar alone. The state changes here, not at the moment an option is picked.
    grpData->setEnabled(escolha == BuscaCalendario::Manual);
    edtMovDataIni->setText(p.first.toString(QStringLiteral("dd/MM/yyyy")));
    edtMovDataFim->setText(p.second.toString(QStringLiteral("dd/MM/yyyy")));
    chkUsarDatas->setChecked(true);
}

void PainelMovimentacoes::preenche(CriteriosPesquisa& c) const
{
    // The date texts are copied even when their check boxes are off, so a reader of the criteria
    // must look at usarDatas and usarDataInsercao before applying the ranges.
    c.usarDatas = chkUsarDatas->isChecked();
    c.movData = {edtMovDataIni->text(), edtMovDataFim->text()};
    c.usarDataInsercao = chkUsarDataInsercao->isChecked();
    c.movInsercao = {edtMovInsIni->text(), edtMovInsFim->text()};
    c.movNumero = edtMovNumero->text();
    c.movAdvogado = cbxMovAdvogado->codigo();
    c.movCodigo = cbxMovCodigo->codigo();
    c.movDecisao = cbxMovDecisao->codigo();
    c.movDescricao = memMovDescricao->toPlainText();
    c.movVigilo = chkMovVigilo->isChecked();
}

} // namespace lavrix::folders
