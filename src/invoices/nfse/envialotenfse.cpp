/*
 * Sends the listed invoices to the city hall in lots of RPS, unit by unit, and then consults the
 * answers. The data is validated and another workstation's recent sending is waited for before the
 * first lot goes out. Each unit's group sets up the shared engine, turns its notes into RPS and
 * passes them through LotesGrupoNFSe to TransmiteLoteNFSe; a set shared by the groups keeps a note
 * from going out twice in one run. The consultation starts after the last group and picks its
 * notes by the lot situation read from the database, not from memory.
 */
#include "invoices/nfse/envialotenfse.h"

#include "core/datamodule/tdatam_ger.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/data/envionfse.h"
#include "invoices/data/filaenvionfse.h"
#include "invoices/nfse/configuranfse.h"
#include "invoices/nfse/consultalotenfse.h"
#include "invoices/nfse/consultanfse.h"
#include "invoices/nfse/transmissaolotenfse.h"
#include "invoices/rules/rpsnfse.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QDate>
#include <QProgressBar>
#include <QSet>

#include <exception>

namespace lavrix::invoices {

namespace {

// A marker younger than this means another workstation is sending a lot of the unit.
constexpr int kMarcadorRecenteSegundos = 180;
// Bounds the wait in EnviaLoteNFSe to six calls of Aguarda(1000).
constexpr int kPassesFilaEnvio = 6;
// The consultation texts carry this limit as a written "/10", so the two must change together.
constexpr int kPassesConsulta = 10;

void progressoFila(QProgressBar* p, int maximo, int posicao)
{
    if (!p) return;
    // A negative maximo keeps the current maximum, so (-1, 0) only rewinds the bar.
    if (maximo >= 0) p->setMaximum(maximo);
    p->setValue(posicao);
}

void avancaFila(QProgressBar* p)
{
    if (p) p->setValue(p->value() + 1);
}

// The question is worded so that yes means the city hall already has the note; notaParaEnvio
// builds the note on a no, so turning the wording around would turn the decision around too.
QString perguntaDuplicidade(const QString& numero)
{
    return QStringLiteral("ATENÇÃO, a NFSe com o código ") + numero +
           QStringLiteral(" já consta no sistema que foi enviada mas não tem protocolo associado ao lote.") + QLatin1Char('\n') +
           QStringLiteral("Favor consultar o lote da mesma antes de enviar novamente.") + QLatin1Char('\n') +
           QStringLiteral("Um novo envio agora pode gerar duplicidade de informações na Prefeitura.") +
           QStringLiteral("\n\n") + QStringLiteral("A NFSe já existe na Prefeitura ?");
}

// Whether the note is built: no lot or a refused one; a lot sent without
// protocol only when the user says the city hall does not have it.
bool notaParaEnvio(db::Database& db, const QString& numero)
{
    const SituacaoLoteNotaFiscal s = SituacaoLoteNota(db, numero);
    QString situacao = s.situacao.trimmed();
    // A note without a lot has no situation and counts as "0", to be sent.
    if (situacao.isEmpty()) situacao = QStringLiteral("0");
    // The question is asked only for "1" with a blank protocol. On a no the local value becomes
    // "3" and the note is built; on a yes it stays "1" and the note is left out. Nothing is
    // written to the database here.
    if (situacao == QLatin1String("1") && s.protocolo.trimmed().isEmpty() &&
        !ui::confirm(perguntaDuplicidade(numero), QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning))
        situacao = QStringLiteral("3");
    return situacao == QLatin1String("0") || situacao == QLatin1String("3");
}

// One group's lots. Every note handed to the sender leaves the run with
// its lot, whatever the answer: a refused lot's notes stay to be sent by
// the next run, and the next lot names only its own notes.
class LotesGrupoNFSe {
public:
    // The database, the engine and the set are held by reference and must outlive this object.
    LotesGrupoNFSe(db::Database& db, NfseEngine& motor, const QString& unidade, QSet<QString>& tratadas)
        : m_db(db), m_motor(motor), m_unidade(unidade), m_tratadas(tratadas)
    {
        // Read once for all lots of the group; a unit without a provider record gets an empty one.
        m_lote.prestador = PrestadorNFSeUnidade(db, unidade).value_or(PrestadorNFSe{});
    }

    void acrescenta(const QString& nota, RpsNFSe rps)
    {
        // The RPS and the note numbers grow together, so position i in one list belongs to
        // position i in the other; envia hands both over as a pair.
        m_lote.rps << std::move(rps);
        m_notas << nota;
    }
    int contados() const { return int(m_notas.size()); }

    void envia()
    {
        if (m_notas.isEmpty()) return;
        const QStringList notas = m_notas;
        // Marked before the transmission, so a note counts as handled in this run even when its
        // lot is refused.
        for (const QString& n : notas) m_tratadas.insert(n);
        m_notas.clear();
        // The lot is copied before the members are emptied, and both happen before the
        // transmission, so the next lot starts clean whatever the answer. The provider stays in
        // m_lote for it.
        LoteNFSe lote = m_lote;
        m_lote.rps.clear();
        lote.numeroLote.clear();
        TransmiteLoteNFSe(m_db, m_motor, lote, notas, m_unidade);
    }

private:
    db::Database& m_db;
    NfseEngine& m_motor;
    QString m_unidade;
    QSet<QString>& m_tratadas;
    LoteNFSe m_lote;
    QStringList m_notas;
};

void enviaGrupoNFSe(db::Database& db, NfseEngine& motor, const QStringList& notas, const GrupoEnvioNFSe& g,
                    QProgressBar* progresso, bool homologacao, int tamanho, QSet<QString>& tratadas)
{
    std::vector<NotaEnvioNFSe> doGrupo;
    try {
        doGrupo = LeNotasGrupoNFSe(db, notas, g.unidade);
    } catch (const db::DbError& e) {
        // A failed read ends only this group; EnviaLoteNFSe goes on with the next one.
        ui::error(QStringLiteral("Erro ao executar a instrução SQL da NFSe : ") + QString::fromUtf8(e.what()));
        ui::FechaMensagem(QStringLiteral("........"));
        return;
    }
    progressoFila(progresso, int(doGrupo.size()), 0);
    // The engine is shared by the groups, so it must be set for this unit before a lot goes out.
    // The context below also reads its provider from the engine, and would otherwise get the
    // previous unit's.
    ConfiguraNFSeUnidade(db, motor, g.unidade);
    DefineAmbienteNFSe(motor, homologacao);
    const UnidadeEnvioNFSe unidade = LeUnidadeEnvioNFSe(db, g.unidade);
    ContextoRpsNFSe contexto;
    contexto.provedor = motor.configuracao.provedor;
    contexto.perfil = core::datamGer().instalacao();
    contexto.homologacao = homologacao;
    contexto.hoje = QDate::currentDate();

    LotesGrupoNFSe lotes(db, motor, g.unidade, tratadas);
    for (const NotaEnvioNFSe& n : doGrupo) {
        // The set is tested first, so a note already handled in this run does not bring up the
        // duplicate question again.
        if (!tratadas.contains(n.numero) && notaParaEnvio(db, n.numero)) {
            contexto.numeroRps = n.numRps;
            // A note that already has an RPS number keeps it, so sending it again does not use up
            // a new one. A new number is saved to the note before the RPS is built and sent.
            if (contexto.numeroRps.isEmpty()) {
                contexto.numeroRps = ProximoRPSNFSe(db, g.unidade);
                GravaNumeroRPS(db, n.numero, contexto.numeroRps);
            }
            lotes.acrescenta(n.numero, MontaRpsNFSe(n, unidade, contexto));
            // If the cut falls at three notes, seven notes give two lots here and a last lot of
            // one after the loop.
            if (CortaLoteNFSe(contexto.provedor, lotes.contados(), tamanho)) lotes.envia();
        }
        // Notes left out advance the bar too, since its maximum is the size of the whole group.
        avancaFila(progresso);
    }
    // Sends what is left since the last cut; when the cut fell on the last note the list is empty
    // and envia does nothing.
    lotes.envia();
}

// Each note's lot consulted silently, under the text when there are any.
void consultaLotesNotas(db::Database& db, NfseEngine& motor, const std::vector<NotaConsultaFilaNFSe>& notas,
                        const QString& texto, QProgressBar* progresso)
{
    // With nothing to consult, the message and the bar on screen stay as they are.
    if (notas.empty()) return;
    ui::MostraMensagem(texto);
    progressoFila(progresso, int(notas.size()), 0);
    for (const NotaConsultaFilaNFSe& n : notas) {
        ConsultaLoteNFSe(db, motor, n.lote, n.unidade, true, false);
        avancaFila(progresso);
    }
}

// Steps 2 to 6 of the consultation phase; throws on any failure.
void consultaRetornosNFSe(db::Database& db, NfseEngine& motor, QProgressBar* progresso)
{
    consultaLotesNotas(db, motor, NotasLoteEmSituacaoNFSe(db, {2, 4}, true), QStringLiteral(" CONSULTANDO LOTE NA PREFEITURA.... "),
                       progresso);
    // This list is read after the first round has finished, so it sees the situations which that
    // round left behind.
    consultaLotesNotas(db, motor, NotasLoteEmSituacaoNFSe(db, {2, 4}, true, true),
                       QStringLiteral(" CONSULTANDO LOTE NA PREFEITURA ( PRODAM ).... "), progresso);

    ui::MostraMensagem(QStringLiteral("AGUARDE, SISTEMA ESTÁ PROCESSANDO AS INFORMAÇÕES... "));
    for (int passe = 1; passe <= kPassesConsulta; ++passe) {
        // Read again on each pass, so notes that left situation 4 drop out and the loop ends early
        // when none remain.
        const std::vector<NotaConsultaFilaNFSe> pendentes = NotasLoteEmSituacaoNFSe(db, {4}, true);
        if (pendentes.empty()) break;
        const QString n = QString::number(passe);
        // Passes 1 to 7 show the ordinary text, 8 to 10 the one saying it is taking longer than
        // normal.
        consultaLotesNotas(db, motor, pendentes,
                           passe <= 7 ? QStringLiteral("CONSULTANDO NFSE COM LOTE NÃO PROCESSADO ( ") + n + QStringLiteral("/10 ).....")
                                      : QStringLiteral("CONSULTANDO LOTE NA PREFEITURA, DEMORANDO MAIS QUE O NORMAL ( ") + n +
                                            QStringLiteral("/10 )"),
                           progresso);
        // No pause follows the last pass, so ten passes wait nine times. A pause of 3 for the
        // provider becomes Aguarda(3000).
        if (passe < kPassesConsulta) ui::Aguarda(PausaConsultaNFSe(motor.configuracao.provedor) * 1000);
    }

    ui::MostraMensagem(QStringLiteral("AGUARDE............. "));
    const std::vector<NotaConsultaFilaNFSe> porRps = NotasLoteEmSituacaoNFSe(db, {2}, false);
    if (!porRps.empty()) {
        ui::MostraMensagem(QStringLiteral("CONSULTANDO NFSE POR RPS......."));
        progressoFila(progresso, int(porRps.size()), 0);
        for (const NotaConsultaFilaNFSe& n : porRps) {
            // Consulted by the note's own number instead of its lot, one note per call, so that
            // the bar can advance between them.
            ConsultaNFSe(db, motor, {n.numero}, true);
            avancaFila(progresso);
        }
    }
    progressoFila(progresso, -1, 0);
    ui::FechaMensagem(QStringLiteral("........"));
}

} // namespace

bool ValidaCadastroNFSe(db::Database& db, const QStringList& notas)
{
    const QStringList erros = ErrosCadastroNFSe(LeNotasValidacaoNFSe(db, notas));
    if (erros.isEmpty()) return true;
    ui::warning(MensagemErrosCadastroNFSe(erros));
    // The result is true or an exception, which is why EnviaLoteNFSe does not test it; an abort
    // there comes before the first lot is sent.
    throw ui::Abort();
}

bool EnviaLoteNFSe(db::Database& db, NfseEngine& motor, const QStringList& notas, QProgressBar* progresso, bool homologacao,
                   int tamanhoLote)
{
    const int tamanho = TamanhoLoteNFSe(tamanhoLote);
    ValidaCadastroNFSe(db, notas);
    const std::vector<GrupoEnvioNFSe> grupos = GruposEnvioNFSe(db, notas);

    ui::MostraMensagem(QStringLiteral("ANALISANDO FILA DE ENVIO..... "));
    // The pass count is tested first, so the database is asked at most six times. The wait ends as
    // soon as no recent marker is found, and after the sixth pass the sending goes ahead.
    for (int passe = 0; passe < kPassesFilaEnvio && EnvioEmAndamentoNFSe(db, notas, kMarcadorRecenteSegundos); ++passe)
        ui::Aguarda(1000);
    ui::FechaMensagem(QStringLiteral("Fechando..."));
    ui::MostraMensagem(QStringLiteral("  GERAR XML DA(S) NFSe, AGUARDE..... "));

    // Lives outside the loop so that a note listed in two groups is sent only with the first.
    QSet<QString> tratadas;
    for (const GrupoEnvioNFSe& g : grupos) enviaGrupoNFSe(db, motor, notas, g, progresso, homologacao, tamanho, tratadas);

    ui::MostraMensagem(QStringLiteral("AGUARDE, SISTEMA ESTÁ PROCESSANDO AS INFORMAÇÕES... "));
    // Every pending lot of every unit; its aborts reach the caller.
    ConsultaLotesPendentesNFSe(db, motor, {});
    // The lots have already gone out here, so false means that the consultation broke off, not
    // that nothing was sent. The failure is not shown to the user here.
    try {
        consultaRetornosNFSe(db, motor, progresso);
    } catch (const std::exception&) {  // ui::Abort included
        ui::FechaMensagem(QStringLiteral("........"));
        return false;
    }
    ui::FechaMensagem(QStringLiteral("Fechando......"));
    // True tells that the run reached its end; each note's own outcome is in its lot situation.
    return true;
}

} // namespace lavrix::invoices
