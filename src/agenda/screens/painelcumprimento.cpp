/*
 * Runs the compliance of the deadline current in the listing, its marking as read or unread, and
 * the bulk dialog. Each action takes the row's values from the record set shared with
 * PainelListagemAgenda, does its work through the agenda's rules and dialogs, and then reports by
 * signals what should be searched, positioned or shown. The listing is reread during a compliance,
 * so number, folder and texts are copied beforehand. m_semAcompanhar, when set, wraps the steps
 * that run through the listing.
 */
#include "agenda/screens/painelcumprimento.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/screens/controlesagenda.h"
#include "agenda/screens/movimentacaocumprimento.h"
#include "agenda/screens/painellistagemagenda.h"
#include "agenda/screens/tform_liberaagenda.h"
#include "agenda/screens/tfrm_agenda_multiselecao.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

bool parametroCumprimentoAgenda(const char* nome) { return core::datamGer().LeParametroLogico(s(nome)); }

} // namespace

PainelCumprimento::PainelCumprimento(PainelListagemAgenda* listagem, QWidget* dono)
    : m_listagemPainel(listagem), m_dono(dono)
{
    setObjectName(s("PainelCumprimento"));
    auto* botoes = new QHBoxLayout(this);
    botoes->setContentsMargins(0, 0, 0, 0);
    // Compliance: the button, "Agora" and the date and time when not now.
    BitBtn1 = NovoBotaoAgenda(botoes, "BitBtn1", "&Cumprir Prazo", "Informa andamento/Cumpre prazo");
    CkAgora = new QCheckBox(s("Agora"));
    CkAgora->setObjectName(s("CkAgora"));
    CkAgora->setChecked(true);
    botoes->addWidget(CkAgora);
    MaskEdit1 = new QLineEdit;
    MaskEdit1->setObjectName(s("MaskEdit1"));
    MaskEdit1->setInputMask(s("99/99/0000 99:99;_"));
    MaskEdit1->setVisible(false);
    botoes->addWidget(MaskEdit1);
    btnMarcarLido = NovoBotaoAgenda(botoes, "btnMarcarLido", "Marcar como lido", "Marcar o prazo/Providencia como Em execucao/Lido");
    btnMarcarNaoLido = NovoBotaoAgenda(botoes, "btnMarcarNaoLido", "Marcar como Nâo Lido", "Marcar como Nâo Lido");
    btnMarcarNaoLido->setVisible(false);
    Btn_MultiPrazos = NovoBotaoAgenda(botoes, "Btn_MultiPrazos", "Delegar \\ Cumprir", "Delegar \\ Cumprir");
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { cumpre(); });
    ui::conecta(CkAgora, &QCheckBox::clicked, this, [this] { agoraClicado(); });
    ui::conecta(btnMarcarLido, &QPushButton::clicked, this, [this] { marcaLido(); });
    ui::conecta(btnMarcarNaoLido, &QPushButton::clicked, this, [this] { marcaNaoLido(); });
    ui::conecta(Btn_MultiPrazos, &QPushButton::clicked, this, [this] { multiPrazos(); });
}

void PainelCumprimento::agoraClicado() { MaskEdit1->setVisible(!CkAgora->isChecked()); }

void PainelCumprimento::mostraCumprimento(bool visivel)
{
    BitBtn1->setVisible(visivel);
    CkAgora->setVisible(visivel);
    // The date field needs both conditions, so showing the controls again does not bring it up
    // while "Agora" is ticked.
    MaskEdit1->setVisible(visivel && !CkAgora->isChecked());
}

void PainelCumprimento::aplicaRegras()
{
    ui_common::AplicaRegraComponente(BitBtn1, m_dono);
    ui_common::AplicaRegraComponente(CkAgora, m_dono);
}

void PainelCumprimento::travaLido() { btnMarcarLido->setEnabled(false); }

void PainelCumprimento::ajustaLeitura(const BotoesLeitura& b)
{
    btnMarcarLido->setVisible(b.lidoVisivel);
    btnMarcarLido->setEnabled(b.lidoHabilitado);
    btnMarcarNaoLido->setVisible(b.naoLidoVisivel);
    btnMarcarNaoLido->setEnabled(b.naoLidoHabilitado);
}

void PainelCumprimento::releLinhas()
{
    db::RecordSet* listagem = m_listagemPainel->listagem();
    // The wrapper must call the function it is given, or the rows are not reread.
    if (m_semAcompanhar)
        m_semAcompanhar([listagem] { listagem->refresh(); });
    else
        listagem->refresh();
}

void PainelCumprimento::cumpre()
{
    db::RecordSet* listagem = m_listagemPainel->listagem();
    const auto reabilita = [this] {
        BitBtn1->setEnabled(true);
        Btn_MultiPrazos->setEnabled(true);
    };
    const bool temLinhas = listagem->isActive() && !listagem->isEmpty();
    if (parametroCumprimentoAgenda("ConfirmacaoCumprirPrazo") && temLinhas) {
        // Status 0 asks before complying, and status 2 asks only with a non-zero Prazo_Interm; any
        // other status goes on without a question.
        const int status = listagem->value(s("Status")).toInt();
        if (status == 0 && !ui::confirm(s("Deseja realmente cumprir o prazo?"))) {
            reabilita();
            return;
        }
        if (status == 2 && listagem->value(s("Prazo_Interm")).toInt() != 0 &&
            !ui::confirm(s("Deseja realmente confirmar o cumprimento do prazo?")))
            return;
    }
    if (!temLinhas) return;
    // Stays null while "Agora" is ticked; otherwise it takes the typed date and time.
    QDateTime data;
    if (!CkAgora->isChecked()) {
        if (!core::AvisaDataInvalida(MaskEdit1->text())) {
            MaskEdit1->setFocus();
            return;
        }
        data = core::TextoParaDataHora(MaskEdit1->text()).value_or(QDateTime());
    }
    // Read now, as the refresh after the compliance can move the current row or take it out of the
    // listing.
    const int ident = listagem->value(s("Ident")).toInt();
    emit numeroEscolhido(ident);
    const QString codMov = listagem->value(s("CodMov")).toString();
    const QString pasta = listagem->value(s("Pasta")).toString().trimmed();
    const QString obs = listagem->value(s("Obs")).toString();
    const QString advogado = listagem->value(s("Advogado")).toString();
    const int agEos = listagem->value(s("Ag_EOS")).toInt();
    const int posicao = m_listagemPainel->posicaoAtual();

    OpcoesCumprimento o;
    o.instalacao = core::datamGer().instalacao();
    o.usuario = m_usuario();
    o.interacao = m_interacao;
    // Dialogs already supplied in m_interacao are kept; only the missing ones get the
    // TForm_LiberaAgenda versions.
    if (!o.interacao.dialogo)
        o.interacao.dialogo = [this](const DialogoCumprimento& d) { return TForm_LiberaAgenda::escolhe(m_dono, d); };
    if (!o.interacao.textoMovimentacao)
        o.interacao.textoMovimentacao = [this](const QString& titulo, const QString& pergunta) {
            return TForm_LiberaAgenda::perguntaTexto(m_dono, titulo, pergunta);
        };
    // Both buttons stay off while the dialogs of CumprePrazo are open, so no second compliance
    // starts from them in the meantime; the catch turns them on again before passing the exception
    // on.
    BitBtn1->setEnabled(false);
    Btn_MultiPrazos->setEnabled(false);
    ResultadoCumprimento r;
    try {
        r = CumprePrazo(core::database(), EntradaCumprimento{ident, codMov, false, data}, o);
    } catch (...) {
        reabilita();
        throw;
    }
    reabilita();
    releLinhas();
    if (r.cumprido) {
        emit posicionar(ident);
        QString obsAtual = obs;
        // If the row has left the listing or another is current, the text is read from the
        // database by number. For example, 10 was complied with and the listing now stands on 12:
        // its Obs would belong to the wrong deadline.
        if (!listagem->isActive() || listagem->isEmpty() || listagem->value(s("Ident")).toInt() != ident)
            obsAtual = ObsDoPrazo(core::database(), ident);
        MovimentacaoAposCumprimento(m_dono, r,
                                    PrazoCumprido{ident, codMov, pasta, obsAtual, advogado, agEos, CkAgora->isChecked()},
                                    m_exibeLancamento);
    }
    // posicao is the place held before the refresh, so the receiver can return to it even when the
    // row is gone.
    emit cumprimentoFeito(r.novoStatus, posicao);
    MaskEdit1->clear();
    // An empty grid still gets a history, that of the deadline just handled; a new search is asked
    // for only if that deadline still exists.
    const bool semLinhas = !listagem->isActive() || m_listagemPainel->linhasVisiveis() == 0;
    emit historicoDe(semLinhas ? ident : listagem->value(s("Ident")).toInt());
    if (semLinhas && PrazoExiste(core::database(), ident)) emit procurar();
}

void PainelCumprimento::depoisDeMarcar(int ident)
{
    // The number was copied from the row before this search, so the last two signals still name
    // the marked deadline whatever row the search leaves current.
    emit procurar();
    emit numeroEscolhido(ident);
    emit posicionar(ident);
}

void PainelCumprimento::marcaLido()
{
    db::RecordSet* listagem = m_listagemPainel->listagem();
    if (!listagem->isActive() || listagem->isEmpty()) return;
    const int ident = listagem->value(s("Ident")).toInt();
    // While an enabled btnGlosar exists in the owner, a row with a non-zero BackOffice is left
    // unmarked, without a message.
    if (auto* glosar = m_dono->findChild<QAbstractButton*>(s("btnGlosar"));
        glosar && glosar->isEnabled() && listagem->value(s("BackOffice")).toInt() != 0)
        return;
    if (ident <= 0) return;
    // An error text means nothing is announced: the listing is neither searched nor moved.
    if (const auto erro = MarcaLeituraPrazo(core::database(), ident, true, m_usuario(), core::datamGer().instalacao())) {
        ui::error(*erro);
        return;
    }
    depoisDeMarcar(ident);
}

void PainelCumprimento::marcaNaoLido()
{
    db::RecordSet* listagem = m_listagemPainel->listagem();
    // prazo_lido 0 is already unread, so there is nothing to undo.
    if (!parametroCumprimentoAgenda("MarcarPrazoNaoLido") || !listagem->isActive() || listagem->isEmpty() ||
        listagem->value(s("prazo_lido")).toInt() == 0)
        return;
    const int ident = listagem->value(s("Ident")).toInt();
    if (const auto erro = MarcaLeituraPrazo(core::database(), ident, false, m_usuario(), core::datamGer().instalacao())) {
        ui::error(*erro);
        return;
    }
    btnMarcarLido->setVisible(true);
    btnMarcarNaoLido->setVisible(false);
    btnMarcarNaoLido->setEnabled(false);
    depoisDeMarcar(ident);
}

// The bulk dialog with the numbers the grid shows.
void PainelCumprimento::multiPrazos()
{
    db::RecordSet* listagem = m_listagemPainel->listagem();
    if (!listagem->isActive() || listagem->isEmpty()) return;
    // Kept in a local, since the dialog's work can change the listing before the signals go out.
    const int atual = listagem->value(s("Ident")).toInt();
    QList<int> numeros;
    const auto le = [&] { numeros = m_listagemPainel->identsVisiveis(); };
    if (m_semAcompanhar)
        m_semAcompanhar(le);
    else
        le();
    auto* tela = new TFrm_Agenda_MultiSelecao(m_dono);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // A screen that was never shown is not closed either, so WA_DeleteOnClose would not free it
    // and it is deleted here.
    if (!tela->Abre(numeros)) {
        delete tela;
        return;
    }
    ui_common::showModal(tela);
    emit reabrir();
    emit numeroEscolhido(atual);
    emit posicionar(atual);
}

} // namespace lavrix::agenda
