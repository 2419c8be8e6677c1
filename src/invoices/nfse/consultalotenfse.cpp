/*
 * Asks the city hall what became of sent lots and stores the NFS-e it returns.
 * ConsultaLotesPendentesNFSe goes unit by unit, configures the engine, sets each lot's environment
 * and hands the lot to ConsultaLoteNFSe. That one consults by protocol, or note by note when there
 * is none, and turns the messages into alerts and errors through LeMensagensLoteNFSe. Errors are
 * recorded on the lot and end its consultation; otherwise the documents are written, and notes
 * left out of the answer go on to ConsultaNFSe.
 */
#include "invoices/nfse/consultalotenfse.h"

#include "invoices/data/lotesnfse.h"
#include "invoices/nfse/configuranfse.h"
#include "invoices/nfse/consultanfse.h"
#include "invoices/nfse/documentoxmlnfse.h"
#include "invoices/nfse/recuperacaoxmlnfse.h"
#include "core/routines/texto.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <exception>

namespace lavrix::invoices {

namespace {

bool provedorLote(const QString& provedor, const char* nome) { return provedor.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; }

void avisaErroLoteNFSe(const QString& numero, const QString& erros, bool silencioso)
{
    if (!silencioso) ui::warning(QStringLiteral("Ocorreu um erro no processamento do Lote (") + numero + QStringLiteral(") : \n") + erros);
}

// A lot without protocol text: its notes one by one, until one answers with errors.
bool consultaLotePorRpsNFSe(db::Database& db, NfseEngine& motor, const UnidadeConsultaNFSe& u, const LoteConsultaNFSe& lote,
                            bool silencioso)
{
    // Turns true at the first stored note and is what the early exits answer, so a failure on the
    // third note still reports the two stored before it.
    bool guardou = false;
    for (const NotaRecuperacaoNFSe& n : NotasDoLoteNFSe(db, lote.numero, u.cnpjDigitos)) {
        RespostaNFSe r;
        try {
            ConsultaRpsNFSe c = ConsultaRpsDaNotaNFSe(db, n);
            // The prestador is rebuilt with the lot's own registration, which may differ from the
            // unit's current one.
            c.prestador = PrestadorConsultaNFSe(db, u.codigo, u.cnpjDigitos, lote.inscricao);
            r = motor.consultarPorRps(c);
        } catch (const ErroNFSe& e) {
            if (!silencioso) ui::error(QStringLiteral("Erro na consulta do lote : ") + QString::fromUtf8(e.what()));
            return guardou;
        }
        const QString provedor = motor.configuracao.provedor;
        const MensagensLoteNFSe m = LeMensagensLoteNFSe(provedor, r.mensagens, true);
        // One refused note ends the loop: the lot is marked and its remaining notes are not asked
        // about in this run.
        if (!m.erros.isEmpty()) {
            MarcaErroLoteNFSe(db, lote.numero, u.cnpjDigitos, m.processando, false, TextoErroLoteNFSe(provedor, m.erros));
            avisaErroLoteNFSe(lote.numero, m.erros, silencioso);
            return guardou;
        }
        for (const NFSeRetornada& x : r.nfse) {
            const QString nota = NotaDoRpsNoLoteNFSe(db, lote.numero, u.codigo, x.numeroRps);
            // A returned RPS that matches no note of this lot is skipped.
            if (nota.isEmpty()) continue;
            if (GravaXMLNFSe(db, GravacaoComNFSe(nota, provedor, r.bruta, x))) guardou = true;
        }
    }
    return guardou;
}

} // namespace

// A processing code sets the flag and its text is still filed as alert or error. So "E180" from
// Recife, sent as an error, gives processando true and a filled erros: the caller takes its error
// path and passes the flag on to MarcaErroLoteNFSe.
MensagensLoteNFSe LeMensagensLoteNFSe(const QString& provedor, const QList<MensagemNFSe>& mensagens, bool porRps)
{
    const bool bhRecife = provedorLote(provedor, "BHISS") || provedorLote(provedor, "Recife");
    MensagensLoteNFSe r;
    for (const MensagemNFSe& m : mensagens) {
        const QString c = m.codigo.trimmed();
        // porRps changes the list both ways: "178" of ISSDigital counts only note by note, "203"
        // of IssDSF only for a whole lot.
        if ((bhRecife && (c == QLatin1String("180") || c == QLatin1String("E180"))) ||
            (provedorLote(provedor, "ISSDigital") && (c == QLatin1String("999") || (porRps && c == QLatin1String("178")))) ||
            (!porRps && provedorLote(provedor, "IssDSF") && c == QLatin1String("203")))
            r.processando = true;
        const QString texto = porRps ? QStringLiteral("Código   : ") + m.codigo + QStringLiteral("\nMensagem : ") + m.mensagem +
                                           QLatin1Char('\n')
                                     : QStringLiteral("Código   : ") + m.codigo + QStringLiteral(" - Mensagem : ") + m.mensagem +
                                           QStringLiteral("\r\n");
        (m.alerta ? r.alertas : r.erros) += texto;
    }
    return r;
}

QString TextoErroLoteNFSe(const QString& provedor, const QString& erros)
{
    // Recognised by a piece of the message text, since the time-out is looked for in the joined
    // errors and not by a code.
    if (provedorLote(provedor, "Prodam") && erros.contains(QStringLiteral("tempo limite da operação foi atingido")))
        return QStringLiteral("Falha na prefeitura de São Paulo. \n") + erros;
    return erros;
}

bool ConsultaLoteNFSe(db::Database& db, NfseEngine& motor, const QString& numeroLote, const QString& unidade, bool silencioso,
                      bool qualquerSituacao)
{
    const std::optional<UnidadeConsultaNFSe> u = LeUnidadeConsultaNFSe(db, unidade);
    if (!u) {
        ui::warning(QStringLiteral("Unidade não encontrada ! \nUnidade : ") + unidade);
        throw ui::Abort();
    }
    const std::optional<LoteConsultaNFSe> lote = LeLoteConsultaNFSe(db, numeroLote, *u, qualquerSituacao);
    // No such lot, or one that qualquerSituacao false leaves out: nothing is consulted.
    if (!lote) return false;
    // Configuring can ask about the certificate, so it is skipped while consecutive lots share
    // unit and municipality. The environment set by DefineAmbienteNFSe survives a new
    // configuration.
    if (motor.configuracao.unidade != u->codigo || motor.configuracao.municipio != lote->prefeitura)
        ConfiguraNFSeUnidade(db, motor, u->codigo);
    if (lote->protocolo.isEmpty()) return consultaLotePorRpsNFSe(db, motor, *u, *lote, silencioso);

    RespostaNFSe r;
    try {
        PedidoConsultaLoteNFSe c;
        c.prestador = PrestadorConsultaNFSe(db, u->codigo, u->cnpjDigitos, lote->inscricao);
        c.protocolo = lote->protocolo;
        c.numeroLote = lote->numero;
        r = motor.consultarLote(c);
    } catch (const ErroNFSe& e) {
        if (!silencioso) ui::error(QStringLiteral("Erro na consulta do lote : ") + QString::fromUtf8(e.what()));
        return false;
    }
    const QString provedor = motor.configuracao.provedor;
    const bool prodam = provedorLote(provedor, "Prodam");
    const MensagensLoteNFSe m = LeMensagensLoteNFSe(provedor, r.mensagens, false);
    // Tested before the NFS-e: an answer with errors stores no document, even if it brings some.
    if (!m.erros.isEmpty()) {
        MarcaErroLoteNFSe(db, lote->numero, u->cnpjDigitos, m.processando, true, TextoErroLoteNFSe(provedor, m.erros));
        avisaErroLoteNFSe(lote->numero, m.erros, silencioso);
        return false;
    }
    // Neither errors nor documents, for instance only an alert that the lot is being processed:
    // the lot stays untouched for a later consultation.
    if (r.nfse.isEmpty()) return false;

    // The lot, and every returned NFS-e with its note, in one transaction.
    QStringList guardadas;
    try {
        db::Transaction t(db);
        MarcaLoteProcessadoNFSe(db, lote->codigo, m.alertas, prodam);
        for (const NFSeRetornada& x : r.nfse) {
            const QString nota = NotaDoRpsNoLoteNFSe(db, lote->numero, u->codigo, x.numeroRps);
            if (nota.isEmpty()) continue;
            // Only when both values came, so a partial answer does not overwrite the note with
            // blanks.
            if (prodam && !x.numeroNfse.isEmpty() && !x.codigoVerificacao.isEmpty())
                CompletaNotaProdamNFSe(db, nota, x.numeroNfse, x.codigoVerificacao);
            GravacaoXMLNFSe g = GravacaoComNFSe(nota, provedor, x.xml, x);
            PreencheUsuarioGravacaoNFSe(g);
            GravaDocumentoNFSe(db, g);
            // Read only after the commit, because a failed write returns before reaching it.
            guardadas << nota;
        }
        t.commit();
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao gravar XML no banco de dados : \n") + QString::fromUtf8(e.what()));
        return false;
    }
    // Fewer NFS-e than notes: the others are consulted one by one.
    const std::vector<NotaRecuperacaoNFSe> doLote = NotasDoLoteNFSe(db, lote->numero, u->cnpjDigitos);
    // Example: a lot of 5 notes with 3 NFS-e returned and stored leaves 2 numbers for
    // ConsultaNFSe, except those whose situacaoLote is 4. It runs silently and its result does not
    // change this one.
    if (int(doLote.size()) != r.nfse.size() && !guardadas.isEmpty()) {
        QStringList outras;
        for (const NotaRecuperacaoNFSe& n : doLote)
            if (!guardadas.contains(n.numero) && n.situacaoLote != 4) outras << n.numero;
        if (!outras.isEmpty()) ConsultaNFSe(db, motor, outras, true);
    }
    return true;
}

bool ConsultaLotesPendentesNFSe(db::Database& db, NfseEngine& motor, const QList<qint64>& codigos)
{
    const std::vector<UnidadeConsultaNFSe> unidades = UnidadesComLotesNFSe(db, codigos);
    for (const UnidadeConsultaNFSe& u : unidades) {
        // Refusing at the second unit keeps what was already stored for the first.
        if (unidades.size() > 1 && !ConfirmaCertificadoConsultaNFSe(u.descricao)) throw ui::Abort();
        // Notes still without return are recovered only in a full run, not when specific lots were
        // asked for.
        if (codigos.isEmpty())
            for (const QString& nota : NotasSemRetornoNFSe(db, u)) RecuperaXMLNFSe(db, motor, nota, false);
        const std::vector<LoteConsultaNFSe> lotes = LotesDaUnidadeNFSe(db, u, codigos);
        // Placed after the recovery above, so the lots start from this unit's settings.
        if (!lotes.empty()) ConfiguraNFSeUnidade(db, motor, u.codigo);
        for (const LoteConsultaNFSe& l : lotes) {
            // Has to follow the configuration, because the test flag is set according to the
            // configured provider.
            DefineAmbienteNFSe(motor, l.homologacao);
            // A lot that fails answers false, which is ignored here so that the next one is still
            // consulted.
            if (l.situacao == 1 || l.situacao == 4) ConsultaLoteNFSe(db, motor, l.numero, u.codigo, true, false);
        }
    }
    return true;
}

} // namespace lavrix::invoices
