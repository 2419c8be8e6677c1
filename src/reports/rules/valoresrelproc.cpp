/*
 * Computes the derived columns of the process report: it turns each folder row into a PastaRelProc
 * with captions, process numbers and corrected amounts, and adds computed columns to the rows of a
 * folder's details. AbreRelProc reads the selected folders and passes them through one
 * CalculoRelProc, whose support tables, final dates, correction notes and account descriptions are
 * kept from one folder to the next. calculaDetalhes is a separate step that takes a PastaRelProc
 * and changes the detail rows in place. Corrections run from a date of the row or folder to a
 * final date chosen by the filter, by the folder's index or the row's own.
 */
#include "reports/rules/valoresrelproc.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/moneycommon.h"
#include "core/routines/processos.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "reports/data/indicesrelatorio.h"
#include "reports/rules/ajusterelproc.h"
#include "reports/rules/comportamentorelproc.h"

namespace lavrix::reports {

namespace {

// Decodes the literal as UTF-8, which the accented captions in this code need to come out right.
QString textoValRelProc(const char* t) { return QString::fromUtf8(t); }
Currency dinheiroRelProc(const LinhaRelProc& l, const char* coluna) { return Currency::fromVariant(l.valor(textoValRelProc(coluna))); }
// A date column may arrive as a date, a date and time, or text, so the three are tried in that
// order. The text case reads the first ten characters as yyyy-MM-dd. Null or unreadable content
// gives an invalid date, which the correction methods below take as "no date".
QDate dataRelProc(const LinhaRelProc& l, const char* coluna)
{
    const QVariant v = l.valor(textoValRelProc(coluna));
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    const QDateTime dt = v.toDateTime();
    if (dt.isValid()) return dt.date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}
// An invalid date gives an empty string, so report fields stay blank. The capital MM matters: in
// Qt, mm would print minutes.
QString dataTextoRelProc(const QDate& d) { return d.isValid() ? d.toString(textoValRelProc("dd/MM/yyyy")) : QString(); }
QString juntaRelProc(const QStringList& partes, const QString& sep)
{
    QStringList r;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty()) r << p.trimmed();
    return r.join(sep);
}

// The note set first whenever correction is asked for; it is replaced by notaCorrecao once an
// index is really applied.
const char* const kSemIndiceRelProc = "Este processo não tem índice de reajuste informado.";

} // namespace

// Puts the other party's text on one line of at most 150 characters. The cut comes last, so it
// counts the text after breaks and spaces were reduced: "Ana\r\n Rui" becomes "Ana,  Rui" and then
// "Ana, Rui".
QString TrataOutraParte(const QString& outraParte)
{
    QString t = outraParte.trimmed();
    // The pair goes first; if the single characters were replaced before it, one Windows line
    // break would give two commas.
    t.replace(textoValRelProc("\r\n"), textoValRelProc(", "));
    t.replace(QLatin1Char('\n'), textoValRelProc(", "));
    t.replace(QLatin1Char('\r'), textoValRelProc(", "));
    while (t.contains(textoValRelProc("  "))) t.replace(textoValRelProc("  "), textoValRelProc(" "));
    return t.left(150);
}

QString FormataValorRelProc(Currency valor) { return valor.toBr(2); }

// Wraps the number in single quotes, 123 giving '123'. An empty number stays empty instead of
// becoming a pair of quotes.
QString NumeroComoTexto(const QString& numero)
{
    return numero.isEmpty() ? QString() : QLatin1Char('\'') + numero + QLatin1Char('\'');
}

// Collects the session's settings once for a report run. The two lambdas are different: they ask
// the session when they are called, not when the context is built.
ContextoRelProc contextoRelProcDaSessao()
{
    ContextoRelProc c;
    core::TDatam_Ger& dm = core::datamGer();
    c.perfil = dm.instalacao();
    // The system setting is read only while a system is open; otherwise usaDistribuicao keeps its
    // default.
    if (dm.sistemaAberto()) c.usaDistribuicao = dm.sistemaLogico(textoValRelProc("usa_nova_distribuicao"));
    c.seguranca = contextoSegurancaDaSessao();
    c.perfilCliente = [](const QString& cliente) { return core::FiltroPerfilCliente(textoValRelProc("P.Cliente"), cliente, true); };
    c.correcaoAutomaticaObj = dm.LeParametroLogico(textoValRelProc("CorrecaoAutomaticaObj"));
    c.statusFicha = [](const QString& codigo) { return core::datamGer().DescricaoStatusFichaTempo(codigo); };
    return c;
}

// With a null `indices` the object creates its own source and owns it through m_proprias;
// m_indices then points into it. A source passed in stays the caller's and has to outlive this
// object.
CalculoRelProc::CalculoRelProc(db::Database db, const FiltroRelProc& filtro, const ContextoRelProc& contexto,
                               folders::FonteIndices* indices)
    : m_db(db), m_f(filtro), m_c(contexto), m_indices(indices)
{
    if (!m_indices) {
        m_proprias = std::make_unique<FonteIndicesRelatorio>(db);
        m_indices = m_proprias.get();
    }
}

CalculoRelProc::~CalculoRelProc() = default;

// The date up to which an index is applied. An informed date that is invalid falls back to today,
// and so does an index without a last date. Only the "last date of the index" choice depends on
// the index, so only that choice reaches the cache.
QDate CalculoRelProc::DataFinalCorrecao(const QString& indice)
{
    const QDate hoje = QDate::currentDate();
    switch (m_f.finalCorrecao) {
    case FinalCorrecaoRelProc::DataAtual: return hoje;
    case FinalCorrecaoRelProc::DataInformada: return m_f.dataCorrecao.isValid() ? m_f.dataCorrecao : hoje;
    case FinalCorrecaoRelProc::UltimaDataIndice: break;
    default: return hoje; // no choice made
    }
    const auto it = m_finais.constFind(indice);
    if (it != m_finais.cend()) return *it;
    // An empty index is not looked up. The result is kept even when it is the fallback to today,
    // so each index is asked for its last date once per calculator.
    const QDate ultima = indice.isEmpty() ? QDate() : m_indices->ultimaData(indice);
    const QDate r = ultima.isValid() ? ultima : hoje;
    m_finais.insert(indice, r);
    return r;
}

// Like corrige, but keeps "could not be corrected" (nullopt) apart from a corrected amount of
// zero. The Ulmo figures in calculaDetalhes use it for that reason.
std::optional<Currency> CalculoRelProc::tentaCorrigir(const QString& indice, Currency valor, const QDate& de, const QDate& ate)
{
    if (indice.trimmed().isEmpty() || !de.isValid() || !ate.isValid()) return std::nullopt;
    return m_indices->corrige(de, ate, indice.trimmed(), valor);
}

// Gives zero, not the original amount, when the index is blank, a date is invalid or the source
// returns no value: 1,000.00 with an index but no start date becomes 0.00. Callers that want the
// plain amount for a folder without an index must test the index before calling.
// ContextoCorrecao::corrige follows the opposite rule and keeps the amount.
Currency CalculoRelProc::corrige(const QString& indice, Currency valor, const QDate& de, const QDate& ate)
{
    if (indice.trimmed().isEmpty() || !de.isValid() || !ate.isValid()) return {};
    return m_indices->corrige(de, ate, indice.trimmed(), valor).value_or(Currency());
}

// The final date depends only on the filter and the index, so the index alone is enough as the
// cache key. An empty note is cached as well, so an index without a value is not queried again for
// the next folder.
QString CalculoRelProc::notaCorrecao(const QString& indice)
{
    const auto it = m_notas.constFind(indice);
    if (it != m_notas.cend()) return *it;
    QString nota;
    if (const auto v = LeValorIndiceRelProc(m_db, indice, DataFinalCorrecao(indice)))
        nota = textoValRelProc("Reajuste com base no índice ") + indice + textoValRelProc(" da data : ") + core::money::dataHoraTexto(v->data) +
               textoValRelProc(" no valor de: ") + v->valor.toBr(2);
    m_notas.insert(indice, nota);
    return nota;
}

QString CalculoRelProc::descricaoConta(const QString& cliente, const QString& conta)
{
    // The separator keeps the pairs apart: client "1" with account "23" and client "12" with
    // account "3" would otherwise share the key "123".
    const QString chave = cliente + QChar(1) + conta;
    const auto it = m_contas.constFind(chave);
    if (it != m_contas.cend()) return *it;
    const QString d = LeDescricaoContaCliente(m_db, cliente, conta);
    m_contas.insert(chave, d);
    return d;
}

// Works in two steps: first the columns per instance, then the single number, date and place of
// the highest instance filled in. The second step reads the folder's row even when the first took
// its data from the distributions. Needs m_apoio loaded, which calculaPasta does beforehand.
void CalculoRelProc::instancias(PastaRelProc& p)
{
    const LinhaRelProc& l = p.linha;
    const PerfilRelProc perfil = PerfilDoRelProc(m_c.perfil);
    const TabelasApoioRelProc& a = *m_apoio;
    if (m_c.usaDistribuicao && perfil.instanciasDistribuicao) {
        // Only distributions whose instance has a level above 0 count, in the order of D_Codigo.
        // The rows fill the slots without gaps, so a slot's position says nothing about the level.
        db::Query q = m_db.select(
            textoValRelProc("SELECT D.D_NumPrc, D.D_Tribunal FROM Rirod_Distribuicao D INNER JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst "
               "WHERE D.Codigo_Comp = :pasta AND COALESCE(I.nivel, 0) > 0 ORDER BY D.D_Codigo"),
            {{textoValRelProc("pasta"), p.codigo()}});
        // The limit is tested before next(), so at most three rows are used; with fewer, the
        // remaining slots stay empty.
        for (int i = 0; i < 3 && q.next(); ++i) {
            p.Processo[i] = q.text(textoValRelProc("D_NumPrc"));
            p.Vara_Tribunal[i] = a.tribunais.value(q.text(textoValRelProc("D_Tribunal")));
            p.TribunalDesc[i] = p.Vara_Tribunal[i];
        }
    } else {
        for (int n = 1; n <= 4; ++n) {
            const QString numero = l.texto(textoValRelProc("NumPrc") + QString::number(n));
            // A missing number leaves its slot empty instead of moving the others up: NumPrc3 goes
            // to slot 2 even when NumPrc2 is blank.
            if (numero.isEmpty()) continue;
            const QString trib = l.texto(textoValRelProc("Tribunal_") + QString::number(n));
            p.Processo[n - 1] = numero;
            p.TribunalDesc[n - 1] = a.tribunais.value(trib);
            p.VaraDesc[n - 1] = a.varas.value(l.texto(textoValRelProc("Varas_") + QString::number(n)));
            // The separators are written even when a lookup finds nothing, so an unknown court
            // still leaves its " - " in the text.
            p.Vara_Tribunal[n - 1] = a.varas.value(l.texto(textoValRelProc("Varas_") + QString::number(n))) + textoValRelProc(" - ") + a.tribunais.value(trib) +
                                     textoValRelProc(" - ") + a.cidadeTribunal.value(trib) + textoValRelProc(" - ") + a.ufTribunal.value(trib);
        }
    }
    // Goes from the third instance down and stops at the first one with a number. With NumPrc1 and
    // NumPrc2 filled, instance 2 supplies the number, date and place. NumPrc4 does not take part,
    // and with none of the three filled the fields stay empty.
    for (int n = 3; n >= 1; --n) {
        const QString numero = l.texto(textoValRelProc("NumPrc") + QString::number(n));
        if (numero.isEmpty()) continue;
        p.Processo_Calc = numero;
        QDate data = dataRelProc(l, n == 1 ? "Dt_distr_1" : n == 2 ? "Dt_distr_2" : "Dt_distr_3");
        QString tribunal = a.tribunais.value(l.texto(textoValRelProc("Tribunal_") + QString::number(n)));
        QString vara = a.varas.value(l.texto(textoValRelProc("Varas_") + QString::number(n)));
        QString sepVara = textoValRelProc("/");
        if (n == 1 && m_c.usaDistribuicao) {
            // In the first instance with distributions in use, the stored date wins and
            // Data_Dist_Atual only fills a gap, while tribunal and court are always replaced by
            // the folder's current ones.
            if (!data.isValid()) data = dataRelProc(l, "Data_Dist_Atual");
            tribunal = a.tribunais.value(l.texto(textoValRelProc("Tribunal")));
            vara = a.varas.value(l.texto(textoValRelProc("Varas")));
            sepVara = textoValRelProc(" /");
        } else if (n == 1 && perfil.yelvar) {
            // Here the folder's current tribunal and court only fill what the first instance
            // lacks.
            if (tribunal.isEmpty()) tribunal = a.tribunais.value(l.texto(textoValRelProc("Tribunal")));
            if (vara.isEmpty()) vara = a.varas.value(l.texto(textoValRelProc("Varas")));
        }
        p.Data_Calc = dataTextoRelProc(data);
        QString loc = tribunal;
        if (!vara.isEmpty()) loc += sepVara + vara;
        if (!l.texto(textoValRelProc("Comarca")).isEmpty()) loc += textoValRelProc(" - ") + l.texto(textoValRelProc("Comarca"));
        p.Localizacao_Calc = loc.left(250);
        break;
    }
}

// Fills the calc_ fields of model 4 from the folder's current distribution, the one with the
// lowest D_Codigo if several are marked current. Without one, the process number is empty and the
// place reads "Tribunal não informado/Vara não informada - Não informada".
void CalculoRelProc::zephModelo4(PastaRelProc& p)
{
    const LinhaRelProc& l = p.linha;
    const QString conta = l.texto(textoValRelProc("PRConta"));
    p.calc_cliente = conta.isEmpty() ? l.texto(textoValRelProc("NomeCli")) : conta;
    p.calc_outraparte = l.texto(textoValRelProc("OutraParte"));
    db::Query q = m_db.select(textoValRelProc("SELECT D.D_NumPrc, D.D_Data_Ent, D.D_Comarca, T.Descricao AS Tribunal, V.Descricao AS Vara "
                                 "FROM Rirod_Distribuicao D LEFT JOIN Rirod_Tribunais T ON T.Codigo = D.D_Tribunal "
                                 "LEFT JOIN Rirod_Varas V ON V.Codigo = D.D_Vara WHERE D.Codigo_Comp = :pasta AND D.D_Atual = 1 "
                                 "ORDER BY D.D_Codigo LIMIT 1"),
                              {{textoValRelProc("pasta"), p.codigo()}});
    // The row's fields may be read only if next() found one, so each use below tests `tem`.
    const bool tem = q.next();
    const auto ou = [](const QString& v, const char* vazio) { return v.trimmed().isEmpty() ? QString::fromUtf8(vazio) : v; };
    p.calc_processo = tem ? q.text(textoValRelProc("D_NumPrc")) : QString();
    const QString cidade = tem ? q.text(textoValRelProc("D_Comarca")) : QString();
    p.calc_localizacao = ou(tem ? q.text(textoValRelProc("Tribunal")) : QString(), "Tribunal não informado") + textoValRelProc("/") +
                         ou(tem ? q.text(textoValRelProc("Vara")) : QString(), "Vara não informada") + textoValRelProc(" - ") + ou(cidade, "Não informada");
    const QDate entrada = tem ? q.date(textoValRelProc("D_Data_Ent")) : QDate();
    p.calc_datadist = entrada.isValid() ? dataTextoRelProc(entrada) : textoValRelProc("Não informada");
    p.calc_comarca = ou(cidade, "Não informada");
    QString apenso;
    const QString quebra = textoValRelProc("\n\r");
    // Each heading is written only if its list has folders; with no related folder at all the
    // field stays empty.
    if (const QStringList principais = LePrincipaisDe(m_db, p.codigo()); !principais.isEmpty()) {
        apenso += textoValRelProc("- Pastas das quais esta depende:") + quebra;
        for (const QString& c : principais) apenso += c + quebra;
    }
    if (const QStringList apensos = LeApensosDe(m_db, p.codigo()); !apensos.isEmpty()) {
        apenso += textoValRelProc("- Pastas dependentes desta:") + quebra;
        for (const QString& c : apensos) apenso += c + quebra;
    }
    p.calc_apenso = apenso;
}

// Builds the computed fields of one folder. The order counts: the support tables come before
// instancias, and the correction block before the texts that print the corrected amounts.
PastaRelProc CalculoRelProc::calculaPasta(const LinhaRelProc& linha)
{
    // Loaded with the first folder and reused for the rest; instancias and the lookups below
    // dereference it unchecked.
    if (!m_apoio) m_apoio = LeTabelasApoioRelProc(m_db);
    if (!m_distribuicoesLidas) defineInicioDistribuicoes(LePrimeirasDistribuicoesRelProc(m_db));
    const PerfilRelProc perfil = PerfilDoRelProc(m_c.perfil);
    PastaRelProc p;
    p.linha = linha;
    const LinhaRelProc& l = p.linha;
    const QString outra = l.texto(textoValRelProc("OutraParte"));
    p.OutraParteTratado = TrataOutraParte(outra);
    p.OutraParte_VC = outra.left(250);
    instancias(p);
    p.Dt_Ajuizamento = dataTextoRelProc(m_distribuicoes.value(p.codigo()));
    const QString nomeCli = l.texto(textoValRelProc("NomeCli"));
    const QString conta = l.texto(textoValRelProc("PRConta"));
    // The joint-party caption takes precedence over the account name, except in model 2.
    if (l.valor(textoValRelProc("Litis")).toInt() != 0 && m_f.modelo != 2) p.Cliente_Calc = textoValRelProc("Litisconsorcio:") + nomeCli + textoValRelProc(" e outros");
    else if (perfil.clienteConta && !conta.isEmpty()) p.Cliente_Calc = conta;
    else p.Cliente_Calc = nomeCli;
    // The cut comes after prefix and suffix are added: with a 40-letter name, 15 characters of
    // prefix leave room for just 5 of " e outros".
    p.Cliente_Calc = p.Cliente_Calc.left(60);

    const QString indice = l.texto(textoValRelProc("Moeda_Correcao")).trimmed();
    // Kept uncorrected because ValorCausa_Calc is overwritten below, while the reference-date
    // correction and calc_valor_yelvar need the stored amount.
    const Currency causa = dinheiroRelProc(l, "ValorCausa");
    p.ValorCausa_Calc = causa;
    p.ValorPCausa_Calc = dinheiroRelProc(l, "ValorPCausa");
    p.ValorCond_Calc = dinheiroRelProc(l, "ValorCond");
    p.ValorFinal_Calc = dinheiroRelProc(l, "ValorFinal");
    if (m_f.correcao) {
        p.DescricaoCorrecao_Calc = textoValRelProc(kSemIndiceRelProc);
        // All four amounts run from the registration date Dt_Cad. Without an index, or with a
        // profile that does not correct folders, they stay as stored and the note set above
        // remains.
        if (!indice.isEmpty() && !perfil.semCorrecaoPastas) {
            const QDate cad = dataRelProc(l, "Dt_Cad");
            const QDate fim = DataFinalCorrecao(indice);
            p.ValorCausa_Calc = corrige(indice, p.ValorCausa_Calc, cad, fim);
            p.ValorPCausa_Calc = corrige(indice, p.ValorPCausa_Calc, cad, fim);
            p.ValorCond_Calc = corrige(indice, p.ValorCond_Calc, cad, fim);
            p.ValorFinal_Calc = corrige(indice, p.ValorFinal_Calc, cad, fim);
            p.DescricaoCorrecao_Calc = notaCorrecao(indice);
        }
    }
    const QDate refValor = dataRelProc(l, "Dt_RefValor");
    // Unlike the block above, this runs from Dt_RefValor and does not depend on the filter's
    // correction option. Without an index ValorCausa_Atual is left unset, whereas
    // calc_valor_corrigido takes the stored amount.
    if (!indice.isEmpty()) p.ValorCausa_Atual = corrige(indice, causa, refValor, DataFinalCorrecao(indice));
    // An empty index corrects nothing.
    p.calc_valor_corrigido = indice.isEmpty() ? causa : corrige(indice, causa, refValor, DataFinalCorrecao(indice));

    p.numprc_atu = core::UltimoNumeroProcesso(l.texto(textoValRelProc("NumPrc1")), l.texto(textoValRelProc("NumPrc2")), l.texto(textoValRelProc("NumPrc3")),
                                              l.texto(textoValRelProc("NumPrc4")));
    const QString moeda = l.texto(textoValRelProc("Moeda"));
    // The test is for null, not for zero: a stored 0 is printed, a missing value leaves the text
    // empty.
    if (!moeda.isEmpty() && !l.valor(textoValRelProc("ValorCausa")).isNull())
        p.val_causa_calc = moeda + textoValRelProc(" ") + FormataValorRelProc(p.ValorCausa_Calc);
    if (!moeda.isEmpty() && !l.valor(textoValRelProc("ValorPCausa")).isNull())
        p.val_risco_calc = moeda + textoValRelProc(" ") + FormataValorRelProc(p.ValorPCausa_Calc);
    p.prconta_ext = descricaoConta(l.texto(textoValRelProc("Cliente")), conta);
    if (perfil.yelvar && m_f.modelo == 4)
        p.Orgao_principal = m_apoio->varas.value(l.texto(textoValRelProc("Varas"))) + textoValRelProc("  -  ") + l.texto(textoValRelProc("Comarca"));
    const QString demanda = l.texto(textoValRelProc("TipoDemanda"));
    p.calc_clientetipo = nomeCli + (demanda.isEmpty() ? textoValRelProc(" (Não informado)") : textoValRelProc(" (") + demanda + textoValRelProc(")"));
    if (perfil.zephModelo4 && m_f.modelo == 4) zephModelo4(p);
    p.calc_valor_yelvar = moeda + textoValRelProc(" ") + FormataValorRelProc(causa);
    // Filled only if the correction changed the amount, so equal values are not shown twice.
    if (p.calc_valor_corrigido != causa) p.calc_valorc_yelvar = moeda + textoValRelProc(" ") + FormataValorRelProc(p.calc_valor_corrigido);
    // The parties' role captions by the client's role.
    const PapeisDemandaRelProc papeis = VerificaDemanda(l.texto(textoValRelProc("TipoDemanda")));
    p.calc_clientedemanda = papeis.cliente;
    p.calc_outrapartedemanda = papeis.outraParte;
    for (int n = 0; n < 4; ++n) p.NumPrc_Ext[n] = NumeroComoTexto(l.texto(textoValRelProc("NumPrc") + QString::number(n + 1)));
    return p;
}

// Adds the computed columns to the detail rows of one folder. Of `pasta` it reads only the row, so
// the folder's index, registration date and currency come from the stored columns and not from the
// amounts already corrected.
void CalculoRelProc::calculaDetalhes(DetalhesRelProc& d, const PastaRelProc& pasta)
{
    const LinhaRelProc& l = pasta.linha;
    const QString indicePasta = l.texto(textoValRelProc("Moeda_Correcao")).trimmed();
    const QDate cadPasta = dataRelProc(l, "Dt_Cad");
    const bool corrigePasta = m_f.correcao && !indicePasta.isEmpty();
    const QString moedaPasta = l.texto(textoValRelProc("Moeda"));

    // The related folders: corrected only in the listing.
    const auto relacionadas = [&](QList<LinhaRelProc>& linhas, bool apenso) {
        for (LinhaRelProc& r : linhas) {
            const QString nome = r.texto(textoValRelProc("NomeCli"));
            r.poe(textoValRelProc("Cliente_Calc"), r.valor(textoValRelProc("Litis")).toInt() != 0 ? textoValRelProc("Litisconsorcio:") + nome + textoValRelProc(" e outros") : nome);
            Currency causa = dinheiroRelProc(r, "ValorCausa"), provavel = dinheiroRelProc(r, "ValorPCausa");
            QString nota = m_f.correcao ? textoValRelProc(kSemIndiceRelProc) : QString();
            const QString indice = r.texto(textoValRelProc("Moeda_Correcao")).trimmed();
            // The amounts use the related folder's own index and date, but a dependent folder
            // (`apenso`) is corrected only if the main folder has an index too.
            const bool aplica = m_f.correcao && m_f.tipo == TipoRelProc::Listagem && !indice.isEmpty() &&
                                (!apenso || !indicePasta.isEmpty());
            if (aplica) {
                const QDate cad = dataRelProc(r, "Dt_Cad");
                const QDate fim = DataFinalCorrecao(indice);
                causa = corrige(indice, causa, cad, fim);
                provavel = corrige(indice, provavel, cad, fim);
                nota = notaCorrecao(indice);
            }
            r.poe(textoValRelProc("ValorCausa_Calc"), causa.toVariant());
            r.poe(textoValRelProc("ValorPCausa_Calc"), provavel.toVariant());
            r.poe(textoValRelProc("DescricaoCorrecao_Calc"), nota);
            r.poe(textoValRelProc("NumProcessoAtu_calc"), core::UltimoNumeroProcesso(r.texto(textoValRelProc("NumPrc1")), r.texto(textoValRelProc("NumPrc2")),
                                                                        r.texto(textoValRelProc("NumPrc3")), r.texto(textoValRelProc("NumPrc4"))));
        }
    };
    relacionadas(d.principais, false);
    relacionadas(d.apensos, true);

    // Each object gets two sets of amounts: the _Calc columns by the folder's index from the
    // folder's Dt_Cad, and the Corrigido columns by the object's own index from its Dt_RefValor.
    // Without the respective index the stored amounts stay.
    for (LinhaRelProc& o : d.objetos) {
        const Currency valor = dinheiroRelProc(o, "ValorObj"), provavel = dinheiroRelProc(o, "ValorPObj");
        Currency vCalc = valor, pCalc = provavel;
        QString nota = m_f.correcao ? textoValRelProc(kSemIndiceRelProc) : QString();
        if (corrigePasta) {
            const QDate fim = DataFinalCorrecao(indicePasta);
            vCalc = corrige(indicePasta, valor, cadPasta, fim);
            pCalc = corrige(indicePasta, provavel, cadPasta, fim);
            nota = notaCorrecao(indicePasta);
        }
        o.poe(textoValRelProc("ValorObj_Calc"), vCalc.toVariant());
        o.poe(textoValRelProc("ValorPObj_Calc"), pCalc.toVariant());
        o.poe(textoValRelProc("DescricaoCorrecao_Calc"), nota);
        Currency vCorr = valor, pCorr = provavel;
        const QString indiceObj = o.texto(textoValRelProc("moeda_correcao")).trimmed();
        if (m_f.correcao && !indiceObj.isEmpty()) {
            const QDate ref = dataRelProc(o, "Dt_RefValor");
            const QDate fim = DataFinalCorrecao(indiceObj);
            pCorr = corrige(indiceObj, provavel, ref, fim);
            // A percentage object's value comes from its links, computed to today and not to
            // `fim`, and is zero when there is no result. Its probable value is still corrected by
            // the index.
            if (m_c.correcaoAutomaticaObj && o.valor(textoValRelProc("ValorPercent")).toInt() == 1)
                vCorr = folders::ValorCorrigidoObjPercent(m_db, o.valor(textoValRelProc("Id_ObjetoMov")).toInt(), QDate::currentDate(), *m_indices)
                            .value_or(Currency());
            else vCorr = corrige(indiceObj, valor, ref, fim);
        }
        o.poe(textoValRelProc("ValorObjCorrigido"), vCorr.toVariant());
        o.poe(textoValRelProc("ValorPObjCorrigido"), pCorr.toVariant());
        QString desc = o.texto(textoValRelProc("DescricaoObjeto")) + textoValRelProc(" ") + nota;
        // The amount in the description is corrected whenever the folder has an index, even with
        // the correction option off. ValorObj_Calc may then hold 1,000.00 while the text shows the
        // corrected figure. Objects without a positive value get no amount.
        if (valor > Currency()) {
            const Currency corrigido =
                indicePasta.isEmpty() ? valor : corrige(indicePasta, valor, cadPasta, DataFinalCorrecao(indicePasta));
            desc += textoValRelProc(" - ") + moedaPasta + textoValRelProc(" ") + FormataValorRelProc(corrigido);
        }
        o.poe(textoValRelProc("Descricao_Calc"), desc);
    }

    // Shared by movements, financial entries and decisions, whose corrections all start at the
    // entry's own date. Valor_Calc goes by the folder's index and ValorCorrigido by the entry's
    // own; an entry without one keeps its stored value there and does not take the folder's index.
    const auto movimentos = [&](QList<LinhaRelProc>& linhas) {
        for (LinhaRelProc& m : linhas) {
            const Currency valor = dinheiroRelProc(m, "Valor");
            const QDate data = dataRelProc(m, "Data");
            Currency calc = valor, corrigido = valor;
            QString nota = m_f.correcao ? textoValRelProc(kSemIndiceRelProc) : QString();
            if (corrigePasta) {
                calc = corrige(indicePasta, valor, data, DataFinalCorrecao(indicePasta));
                nota = notaCorrecao(indicePasta);
            }
            const QString proprio = m.texto(textoValRelProc("moeda_correcao")).trimmed();
            if (m_f.correcao && !proprio.isEmpty()) corrigido = corrige(proprio, valor, data, DataFinalCorrecao(proprio));
            m.poe(textoValRelProc("Valor_Calc"), calc.toVariant());
            m.poe(textoValRelProc("DescricaoCorrecao_Calc"), nota);
            m.poe(textoValRelProc("ValorCorrigido"), corrigido.toVariant());
        }
    };
    movimentos(d.movimentos);
    movimentos(d.financeiras);
    movimentos(d.decisoes);

    for (LinhaRelProc& f : d.fichas) {
        // The callback may be unset, and calling an empty std::function would throw.
        f.poe(textoValRelProc("Status_ext"), m_c.statusFicha ? m_c.statusFicha(f.texto(textoValRelProc("Status"))) : QString());
        f.poe(textoValRelProc("TipoF_Ext"), f.valor(textoValRelProc("TipoF")).toInt() == 1 ? textoValRelProc("Tarefa") : textoValRelProc("Ficha Tempo"));
    }

    // Reset first, so that computing the same details again does not add to the earlier totals.
    d.somaDepositos = {};
    d.somaDepositosCorrigida = {};
    for (LinhaRelProc& dep : d.depositos) {
        // A movement without value counts as 0.
        const Currency v = dinheiroRelProc(dep, "ValorDeposito");
        // Each deposit is corrected from its own date, so the corrected total is the sum of the
        // corrected deposits and cannot be had by correcting the plain sum. The correction option
        // is not consulted here.
        const Currency corrigido =
            indicePasta.isEmpty() ? v : corrige(indicePasta, v, dataRelProc(dep, "Data"), DataCorrecao(indicePasta));
        dep.poe(textoValRelProc("ValorCorrigido_Calc"), corrigido.toVariant());
        d.somaDepositos += v;
        d.somaDepositosCorrigida += corrigido;
    }
    if (d.valorUlmo) {
        const QDate referencia = dataRelProc(l, "Dt_RefValor");
        // The lambda returns nullopt for an amount that cannot be corrected, leaving
        // CalculaFinanceiroUlmo to decide what that means.
        d.financeiroUlmo = CalculaFinanceiroUlmo(*d.valorUlmo, [&](Currency valor) {
            return tentaCorrigir(indicePasta, valor, referencia, DataCorrecao(indicePasta));
        });
    }
}

// Returns the selected folders, computed, in the order they were read. Details are not computed
// here; they need calculaDetalhes. A null `indices` makes the calculator use its own source.
QList<PastaRelProc> AbreRelProc(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c, folders::FonteIndices* indices)
{
    MontaSelecaoRelProc(db, f, c);
    const QList<LinhaRelProc> linhas = LePastasRelProc(db, f, c);
    // One calculator serves all rows; creating it inside the loop would reload the support tables
    // and lose the caches for every folder.
    CalculoRelProc calculo(db, f, c, indices);
    QList<PastaRelProc> r;
    r.reserve(linhas.size());
    for (const LinhaRelProc& l : linhas) r << calculo.calculaPasta(l);
    return r;
}

} // namespace lavrix::reports
