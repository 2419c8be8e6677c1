#pragma once
// The pieces the time-sheet and expense invoicing screens share: the list
// of what can be invoiced ("DBGrid1", a total under the value column), the
// invoice's groups by client and sector ("DBGrid2"), the footer with the
// counts and "&OK", and the entry of both screens (the access, the central's
// mode and its unit).
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "platform/report/format.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/telapassocentral.h"

#include <QList>
#include <QStandardItemModel>
#include <QString>
#include <QVariantList>

#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::billing {

// "DBGrid1" over the model, with the columns given and the total of
// "ValorT".
ui_common::Grid* CriaGradeFaturaveis(QWidget* pai, QStandardItemModel* modelo, const QList<ui_common::ColunaGrid>& colunas);
// The list's rows (one list of values a row, in the columns' order), the
// selection left alone and the total refreshed.
void MostraFaturaveis(ui_common::Grid* grade, QStandardItemModel* modelo, const QList<QVariantList>& linhas);
// The numbers (first column) of the rows marked in the list, in ascending
// order.
QList<int> NumerosMarcados(const ui_common::Grid* grade);

// "DBGrid2": client, sector and total of each group of the invoice.
ui_common::Grid* CriaGradeGrupos(QWidget* pai, QStandardItemModel* grupos);
// The groups shown, their totals in the mask.
template <class Grupo>
void MostraGruposFatura(QStandardItemModel* modelo, const std::vector<Grupo>& grupos, const QString& mascara)
{
    modelo->removeRows(0, modelo->rowCount());
    for (const Grupo& g : grupos)
        modelo->appendRow({new QStandardItem(g.cliente), new QStandardItem(g.setor),
                           new QStandardItem(report::formatValue(QVariant::fromValue(g.total), mascara))});
}

// The footer under the pages: "StatusBar1Panel1", "StatusBar1Panel2", a
// progress bar ("Gauge1", hidden) when asked, and "&OK" at the right; the
// window's layout holds the pages over it.
struct RodapeFatura {
    QPushButton* ok = nullptr;
    QLabel* painel1 = nullptr;
    QLabel* painel2 = nullptr;
    QProgressBar* progresso = nullptr;
};
RodapeFatura CriaRodapeFatura(QWidget* tela, QTabWidget* paginas, bool comProgresso);

// The screen's entry: the invoicing access (the installation's own when it
// has one, told when refused); in the central's mode (9) the unit is the
// central's, locked when it gives one, and a restricted client is told.
template <class Filtros>
bool IniciaTelaFatura(Filtros* filtros, bool acessoProprio, int modo, const QString& unidadeCentral, bool& modoCentral)
{
    const char* acesso = acessoProprio ? core::access::FaturamentoMarvik : core::access::Faturamento;
    if (!ui_common::acessoPermitido(QString::fromLatin1(acesso), true)) return false;
    modoCentral = modo == 9;
    if (modoCentral) {
        filtros->DblUnidade->setEnabled(unidadeCentral.isEmpty());
        filtros->splUnidade->setEnabled(unidadeCentral.isEmpty());
        if (!filtros->cliente().isEmpty()) core::MostraRestricaoCliente(filtros->cliente());
        filtros->defineUnidade(unidadeCentral);
    }
    return true;
}

// The session's units: the unit filter open only to a user who sees every
// unit, the user's own unit chosen.
template <class Filtros>
void UnidadeDaSessaoFatura(Filtros* filtros)
{
    const core::Session& sessao = core::session();
    filtros->DblUnidade->setEnabled(sessao.allUnits);
    filtros->splUnidade->setEnabled(sessao.allUnits);
    if (!sessao.unit.isEmpty()) filtros->defineUnidade(sessao.unit);
}

// The end of the screen's making: the screen rules and decorations, the
// client fields of the search and of the cancel page locked for a user bound
// to a client, the user's layout of the list.
template <class Tela>
void ConcluiTelaFatura(Tela& tela)
{
    ui_common::AplicaRegrasTela(&tela);
    ui_common::ConfiguraComponentes(&tela);
    core::travaCliente(tela.filtros->Editraz);
    core::travaCliente(tela.filtros->SpeedButton1);
    core::travaCliente(tela.cancela->edtClienteCanc);
    core::travaCliente(tela.cancela->SB_BuscaCliente);
    ui_common::RestauraLayoutGrid(&tela, tela.DBGrid1);
}

// What the central's step hands both screens: its date, contract, client
// and unit, and the search typed from them.
template <class Tela>
void RecebePassoCentral(Tela& tela, const ui_common::DadosPassoCentral& d)
{
    tela.DataCentral = d.dataCentral;
    tela.ContratoCentral = d.contratoCentral;
    tela.ClienteCentral = d.clienteCentral;
    tela.UnidadeCentral = d.unidadeCentral;
    ui_common::preencheBuscaCentral(d, tela.filtros->Editraz, tela.filtros->EdtContrato, tela.filtros->MaskEdit1,
                                    tela.filtros->MaskEdit2, tela.filtros->MaskEdit3, tela.filtros->MaskEdit4);
}

} // namespace lavrix::billing
