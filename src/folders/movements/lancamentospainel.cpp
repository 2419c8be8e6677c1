/*
 * Turns the movement tab's signals and button clicks into launches, list reloads and record
 * windows. One call creates the deadline widget, hooks it and the highlighted list to the tab's
 * signals, then attaches a handler to the buttons it finds. Handlers rebuild the launch data from
 * the current movement when clicked, so nothing read at connection time goes stale. They hold
 * references to the tab and the folder context, which must therefore outlive the connections made
 * here.
 */
#include "folders/movements/lancamentospainel.h"

#include "core/session.h"
#include "folders/movements/abamovdestaque.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/movements/prazosmovimento.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/grid.h"
#include "platform/text/texthelpers.h"

#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;
} // namespace

PrazosMovimento* LigaLancamentosMovimento(AbaMovimentacao& aba, ContextoPasta& tela, AbaMovDestaque* destaque)
{
    QWidget* pai = aba.painel();
    // A closure rather than a value: the handlers copy it, and each call reads the folder and the
    // movement that are current at that moment.
    auto dados = [&aba, &tela] { return DadosLancamento::doMovimento(tela.pastas(), aba.qryProcMov()); };
    const auto liga = [&](const char* nome, std::function<void()> f) {
        // A panel without the named button simply gets no connection.
        if (QPushButton* b = aba.botaoPainel(s(nome))) ui::conecta(b, &QPushButton::clicked, &aba, std::move(f));
    };

    // The movement's deadlines follow the current movement.
    PrazosMovimento* prazos = nullptr;
    if (QWidget* area = aba.areaPrazos()) {
        prazos = new PrazosMovimento(area);
        if (area->layout()) area->layout()->addWidget(prazos);
        QObject::connect(&aba, &AbaMovimentacao::movimentacaoMudou, prazos,
                         [prazos, &tela](int ident) { prazos->setMovimento(tela.pastaAtual(), ident); });
        QObject::connect(&aba, &AbaMovimentacao::movimentacaoGravada, prazos, [prazos, &tela](int ident) {
            // The stored movement is set first, so that the reread that follows works on the right
            // ident.
            prazos->setMovimento(tela.pastaAtual(), ident);
            prazos->rele();
        });
    }
    // The highlighted list follows stores, cancels and reloads while it is open.
    if (destaque) {
        const auto recarrega = [destaque, &tela] {
            // Without an open list or a current folder there is nothing to reload, so the signal
            // is ignored.
            if (destaque->lista().isActive() && !tela.pastaAtual().isEmpty()) destaque->carrega(tela.pastaAtual());
        };
        QObject::connect(&aba, &AbaMovimentacao::movimentacaoGravada, destaque, recarrega);
        QObject::connect(&aba, &AbaMovimentacao::listaRecarregada, destaque, recarrega);
    }

    // Stays null when there is no panel or no such grid; the uses below test it first.
    ui_common::Grid* grade = pai ? pai->findChild<ui_common::Grid*>(s("cxGridMovimentacaoDBTableView")) : nullptr;
    liga("btnNovoPrazoMov", [=] {
        if (LancaPrazo(dados(), pai, true) && grade) grade->view()->viewport()->update();
    });
    liga("btnNovaFTMov", [=] { LancaFichaMovimento(dados(), pai); });
    liga("btnNovoDebiteMov", [=] { LancaDebiteMovimento(dados(), pai); });
    liga("btnCriarPeca", [=, &tela] {
        if (!tela.pastas().isEmpty()) CriaPeca(dados(), pai);
    });
    liga("btnProvidenciaMov", [=, &aba] {
        switch (LancaProvidenciaMovimento(dados(), pai)) {
        case ResultadoProvidencia::PedeDistribuicao:
            // The launch needs a distribution first: the movement is put in edit, then the focus
            // goes to its combo, found by object name.
            if (!aba.qryProcMov().isEmpty()) aba.bbtEditarClick();
            if (QWidget* campo = pai->findChild<QWidget*>(s("dblDistribuicaoMov"))) campo->setFocus();
            break;
        case ResultadoProvidencia::Aberta:
            if (prazos) prazos->rele();
            break;
        case ResultadoProvidencia::Parada:
            break;
        }
    });
    if (QPushButton* ged = aba.botaoPainel(s("btnGedMov"))) {
        // The caption callback may run after the button is gone; the QPointer then reads null and
        // the caption is skipped. The movement's ident is copied, so the callback keeps to the
        // movement that was clicked.
        QPointer<QPushButton> botao(ged);
        ui::conecta(ged, &QPushButton::clicked, &aba, [=] {
            const DadosLancamento d = dados();
            LancaGedMovimento(d, pai, [botao, mov = d.mov] {
                if (botao) botao->setText(LegendaGedMovimento(mov));
            });
        });
    }
    liga("btnTextoPadrao", [=, &aba] {
        db::RecordSet& mov = aba.qryProcMov();
        if (!mov.isActive() || mov.isEmpty()) return;
        const DadosLancamento d = dados();
        db::Database db = mov.database();
        TextoPadraoEscolhido t;
        if (!SelecionaTextoPadrao(d, ContextoLancamento::atual(db), t)) return;
        if (!mov.isEditing()) aba.bbtEditarClick();
        // The edit click may leave the record out of edit state; the chosen text is then dropped
        // instead of being written to a record that is not being edited.
        if (!mov.isEditing()) return;
        // An empty part of the chosen text keeps what the field already holds.
        if (!t.descricao.isEmpty()) mov.setValue(s("Descricao"), t.descricao);
        if (!t.explicacao.isEmpty()) mov.setValue(s("Obs_expl"), t.explicacao);
    });
    liga("btnDigitalizacao", [=, &aba] {
        db::RecordSet& mov = aba.qryProcMov();
        db::Database db = mov.database();
        const DadosLancamento d = dados();
        switch (Digitaliza(d, ContextoLancamento::atual(db), pai)) {
        case ResultadoDigitalizacao::FocaDocumento:
            if (QWidget* campo = pai->findChild<QWidget*>(s("edtDocumento"))) campo->setFocus();
            break;
        case ResultadoDigitalizacao::Criado:
            mov.refresh();
            // A refresh can lose the current row, so the movement noted in d before the
            // digitization is located again.
            mov.locate(s("Ident"), d.mov);
            break;
        default:
            break;
        }
    });
    // The grid's time-sheet ("...") and expense columns open the linked record.
    if (grade) {
        QObject::connect(grade->view(), &QAbstractItemView::clicked, &aba, [=, &aba, &tela](const QModelIndex& i) {
            ui::executa(&aba, [&] {
                if (!i.isValid() || i.column() >= grade->columnCount()) return;
                const QString campo = grade->column(i.column()).field;
                db::RecordSet& mov = aba.qryProcMov();
                // The index gives the column, while the linked values come from the current
                // record. During an edit the click opens nothing.
                if (mov.isEmpty() || mov.isEditing()) return;
                if (campo == QLatin1String("Ficha")) AbreFichaDoMovimento(mov.value(s("Ficha")).toInt(), pai, tela.paginaAba(s("Movimentação")));
                else if (campo == QLatin1String("Debite_Mov")) AbreDebiteDoMovimento(mov.value(s("Debite_Mov")).toInt(), pai);
            });
        });
    }
    // Null when the tab has no deadline area, so callers must test it.
    return prazos;
}

} // namespace lavrix::folders
