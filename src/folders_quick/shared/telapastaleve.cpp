#include "folders_quick/shared/telapastaleve.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/rules/diferencaspasta.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/janelascompartilhadas.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

QWidget* TelaPastaLeve::criaPainelBotoes(const std::function<void(QWidget*, QVBoxLayout*)>& proprios)
{
    using ui_common::botao;
    pnlBotoesPasta = new QWidget(this);
    pnlBotoesPasta->setObjectName(QStringLiteral("pnlBotoesPasta"));
    auto* botoes = new QVBoxLayout(pnlBotoesPasta);
    BtOk = botao(pnlBotoesPasta, "BtOk", QStringLiteral("&OK"));
    BTgrava = botao(pnlBotoesPasta, "BTgrava", QStringLiteral("&Gravar"));
    BTcancel = botao(pnlBotoesPasta, "BTcancel", QStringLiteral("&Cancela"));
    BtInsere = botao(pnlBotoesPasta, "BtInsere", QStringLiteral("&Inserir"));
    Btapaga = botao(pnlBotoesPasta, "Btapaga", QStringLiteral("&Apagar"));
    for (QPushButton* b : {BtOk, BTgrava, BTcancel, BtInsere, Btapaga}) botoes->addWidget(b);
    if (proprios) proprios(pnlBotoesPasta, botoes);
    QPushButton* BitBtn2 = botao(pnlBotoesPasta, "BitBtn2", QStringLiteral("Nova FT"));
    QPushButton* BitBtn3 = botao(pnlBotoesPasta, "BitBtn3", QStringLiteral("Novo Prazo"));
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn3);
    botoes->addStretch();
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    ui::conecta(BTgrava, &QPushButton::clicked, this, [this] { BTgravaClick(); });
    ui::conecta(BTcancel, &QPushButton::clicked, this, [this] { BTcancelClick(); });
    ui::conecta(BtInsere, &QPushButton::clicked, this, [this] { BtInsereClick(); });
    ui::conecta(Btapaga, &QPushButton::clicked, this, [this] { BtapagaClick(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { novaFichaDaPasta(); });
    ui::conecta(BitBtn3, &QPushButton::clicked, this, [this] { novoPrazoDaPasta(); });
    return pnlBotoesPasta;
}

TelaPastaLeve::BotoesMovimentacao TelaPastaLeve::criaBotoesMovimentacao(QWidget* pai, const QString& legendaGed,
                                                                       bool prazoAntesDoGed)
{
    using ui_common::botao;
    BotoesMovimentacao b{};
    b.inserir = botao(pai, "bbtInsere", QStringLiteral("Inserir"));
    b.gravar = botao(pai, "bbtGravar", QStringLiteral("Gravar"));
    b.cancelar = botao(pai, "bbtCancelar", QStringLiteral("Cancela"));
    b.apagar = botao(pai, "bbtApagar", QStringLiteral("Apagar"));
    if (prazoAntesDoGed) {
        b.novoPrazo = botao(pai, "BitBtn1", QStringLiteral("Novo Prazo"));
        b.ged = botao(pai, "BtGedMov", legendaGed);
    } else {
        b.ged = botao(pai, "BtGedMov", legendaGed);
        b.novoPrazo = botao(pai, "BitBtn1", QStringLiteral("Novo Prazo"));
    }
    b.novaFicha = botao(pai, "SpeedButton6", QStringLiteral("Nova FT"));
    b.novoDebite = botao(pai, "SpeedButton2", QStringLiteral("Novo Debite"));
    b.ordem = {b.inserir, b.gravar, b.cancelar, b.apagar};
    b.ordem << (prazoAntesDoGed ? QList<QPushButton*>{b.novoPrazo, b.ged} : QList<QPushButton*>{b.ged, b.novoPrazo});
    b.ordem << b.novaFicha << b.novoDebite;
    ui::conecta(b.inserir, &QPushButton::clicked, this, [this] { bbtInsereClick(); });
    ui::conecta(b.gravar, &QPushButton::clicked, this, [this] { bbtGravarClick(); });
    ui::conecta(b.cancelar, &QPushButton::clicked, this, [this] { bbtCancelarClick(); });
    ui::conecta(b.apagar, &QPushButton::clicked, this, [this] { bbtApagarClick(); });
    ui::conecta(b.ged, &QPushButton::clicked, this, [this] { BtGedMovClick(); });
    ui::conecta(b.novoPrazo, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(b.novaFicha, &QPushButton::clicked, this, [this] { SpeedButton6Click(); });
    ui::conecta(b.novoDebite, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    return b;
}

void TelaPastaLeve::instalaGuardas(std::function<void(db::RecordSet&)> aposInserirMov)
{
    m_pastas->beforeEdit = [this](db::RecordSet& p) {
        const QString unidade = textoValor(p.value(QStringLiteral("Unidade")));
        if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) throw ui::Abort();
        if (!podeMovimentar(true)) throw ui::Abort();
    };
    m_pastas->afterEdit = [this](db::RecordSet& p) {
        core::GravaSeg(QStringLiteral("TPastas"), QStringLiteral("Alterar"), pastaAtual(), textoValor(p.value(QStringLiteral("Cliente"))),
                       QString());
    };
    m_movs->beforeEdit = [this](db::RecordSet&) {
        if (!podeMovimentar(true) || !ConfirmaProcessoEncerrado(*m_pastas)) throw ui::Abort();
    };
    m_movs->afterEdit = [this](db::RecordSet& m) { AuditaMovimentacao(m, QStringLiteral("Alterar")); };
    m_movs->beforeCancel = [this](db::RecordSet& m) { AuditaMovimentacao(m, QStringLiteral("Alt.Canc")); };
    m_movs->afterWrite = [apos = std::move(aposInserirMov)](db::RecordSet& m) {
        if (m.state() != db::DataSetState::Insert) return;
        db::Database db = m.database();
        folders::AplicaRegrasMovimentacao(db, m.value(QStringLiteral("Ident")).toInt());
        if (apos) apos(m);
    };
}

QString TelaPastaLeve::pastaAtual() const
{
    if (!m_pastas->isActive() || m_pastas->isEmpty()) return {};
    return textoValor(m_pastas->value(QStringLiteral("Codigo_Comp")));
}

bool TelaPastaLeve::podeMovimentar(bool mensagem)
{
    const QString pasta = pastaAtual();
    return !pasta.isEmpty() && core::PodeMovimentarPasta(pasta, mensagem);
}

bool TelaPastaLeve::editaPasta()
{
    if (!m_pastas->isActive()) return false;
    if (m_pastas->isEditing()) return true;
    if (m_pastas->isEmpty()) return false;
    m_pastas->edit(); // the edit guard throws the silent abort
    return m_pastas->isEditing();
}

void TelaPastaLeve::cancelaPasta()
{
    if (!m_pastas->isEditing()) return;
    core::GravaSeg(QStringLiteral("TPastas"), QStringLiteral("Alt.Cance"), pastaAtual(),
                   textoValor(m_pastas->value(QStringLiteral("Cliente"))), QString());
    m_pastas->cancel();
}

void TelaPastaLeve::okPasta(const std::function<bool()>& grava)
{
    if (m_pastas->isEditing()) {
        if (core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir), false)) {
            if (!grava()) return;
        } else {
            m_pastas->cancel();
        }
    }
    close();
}

int TelaPastaLeve::movimentacaoGravada() const
{
    return m_movs->isActive() && !m_movs->isEmpty() ? m_movs->value(QStringLiteral("Ident")).toInt() : 0;
}

void TelaPastaLeve::gedMovimentacao()
{
    const int mov = movimentacaoGravada();
    if (pastaAtual().isEmpty() || mov <= 0) return;
    ui_common::AbreGED(QStringLiteral("Pastas"), pastaAtual(), 0, mov);
}

void TelaPastaLeve::novoPrazoMovimentacao()
{
    const int mov = movimentacaoGravada();
    if (pastaAtual().isEmpty() || mov <= 0) return;
    NovoPrazoPasta(pastaAtual(), QString::number(mov), textoValor(m_movs->value(QStringLiteral("Advogado"))));
}

void TelaPastaLeve::novoPrazoDaPasta()
{
    if (pastaAtual().isEmpty()) return;
    NovoPrazoPasta(pastaAtual(), QStringLiteral("0"),
                   m_movs->isActive() && !m_movs->isEmpty() ? textoValor(m_movs->value(QStringLiteral("Advogado"))) : QString());
}

void TelaPastaLeve::novaFichaMovimentacao(const QString& instalacao)
{
    const int mov = movimentacaoGravada();
    if (pastaAtual().isEmpty() || mov <= 0) return;
    QString obs = textoValor(m_movs->value(QStringLiteral("Descricao")));
    const int formaTexto = folders::ValorDiferenca(instalacao, folders::DiferencaPasta::FichaMovimentoLeveTexto);
    if (formaTexto == 1)
        obs = textoValor(core::database().scalar(QStringLiteral("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"),
                                                 {{QStringLiteral("c"), m_movs->value(QStringLiteral("CodMov"))}}));
    else if (formaTexto == 2)
        obs.clear();
    AbreFichaTempoPasta(*m_pastas,
                        {obs, QString(), m_movs->value(QStringLiteral("Data")).toDate(), QString::number(mov),
                         textoValor(m_movs->value(QStringLiteral("Advogado"))), QString()},
                        this);
}

void TelaPastaLeve::novaFichaDaPasta()
{
    if (pastaAtual().isEmpty()) return;
    AbreFichaTempoPasta(*m_pastas, {QString(), QString(), QDate::currentDate(), QString(), QString(), QString()}, this);
}

} // namespace lavrix::folders_quick
