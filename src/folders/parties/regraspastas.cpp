/*
 * Answers folder questions with database queries and with in-memory rules for opinion layouts and
 * theme lists. Overloads without a db::Database forward to the ones that take it, passing
 * core::database(). The default lookups test for their tables or columns first and give an empty
 * QVariant when the schema lacks them. Failure handling differs by function: some tell the user,
 * some return a neutral value and the rest let the exception reach the caller. Theme filters live
 * in the ListaTemas objects the caller owns, where the filter functions set a state that
 * visiveis() and textoFiltro() then evaluate.
 */
#include "folders/parties/regraspastas.h"

#include "folders/data/dadospasta.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QDialog>
#include <QWidget>
#include <memory>

namespace lavrix::folders {

namespace {

// Stops at the first table missing, so callers can leave before running a statement that would
// fail.
bool temTabelas(db::Database& db, std::initializer_list<const char*> tabelas)
{
    for (const char* t : tabelas)
        if (!db.tableExists(QString::fromLatin1(t))) return false;
    return true;
}

using ::lavrix::text::texto;

// Catch by reference before calling this: the dynamic_cast needs the real exception object to find
// a DbError and use its own text(). Other exceptions give what(), read as UTF-8.
QString erroTexto(const std::exception& e)
{
    if (const auto* dbe = dynamic_cast<const db::DbError*>(&e)) return dbe->text();
    return QString::fromUtf8(e.what());
}

// The lawyer of one of the three columns of the client and sector's row,
// when that lawyer is active.
QVariant advogadoClienteSetor(db::Database& db, const char* coluna, const QString& cliente, const QString& setor)
{
    if (cliente.trimmed().isEmpty() || setor.trimmed().isEmpty()) return {};
    // The query joins clients through id_cliente, so a schema without that column is answered as
    // "no default" instead of with an SQL error.
    if (!temTabelas(db, {"Rirod_CliSetorAdv"}) || !db.columnExists(QStringLiteral("Rirod_CliFor"), QStringLiteral("id_cliente")))
        return {};
    // A column name cannot be a bound parameter, so arg() puts it into both %1 places; pass only
    // fixed names from code. The inner join on Rirod_Advogado also drops the row when the column
    // is null or its lawyer is not 'Ativo'.
    const QVariant v = db.scalar(
        QStringLiteral("SELECT CSA.%1 FROM Rirod_CliSetorAdv CSA "
                       "JOIN Rirod_CliFor C ON C.id_cliente = CSA.Id_Cliente "
                       "JOIN Rirod_Setor S ON S.Id = CSA.Id_Setor "
                       "JOIN Rirod_Advogado A ON A.Codigo = CSA.%1 "
                       "WHERE C.Codigo = :cliente AND S.Codigo = :setor AND A.Status = 'Ativo' LIMIT 1")
            .arg(QString::fromLatin1(coluna)),
        {{QStringLiteral("cliente"), cliente}, {QStringLiteral("setor"), setor}});
    // Blank text becomes an empty QVariant, so callers have a single "none" case to test.
    return texto(v).trimmed().isEmpty() ? QVariant() : QVariant(texto(v).trimmed());
}

} // namespace

// --- defaults of a client, sector and process type ------------------------------------

QString SqlTiposProcessoDoSetor()
{
    // The caller must bind :setor. A type linked to sectors is listed only for those sectors,
    // while a type with no link at all is listed for every sector: one linked only to sector 10 is
    // absent for 20, an unlinked one appears for both. Codes ending in a dot are left out.
    return QStringLiteral("SELECT DISTINCT T.Codigo FROM Rirod_TipoP T WHERE T.Codigo NOT LIKE '%.' AND ("
                          "EXISTS (SELECT 1 FROM Rirod_TipoProc_SetorCusto_Assoc A "
                          "WHERE A.Id_TipoProcesso = T.Id_TipoProcesso AND A.Codigo_Setor = :setor) OR "
                          "NOT EXISTS (SELECT 1 FROM Rirod_TipoProc_SetorCusto_Assoc A "
                          "WHERE A.Id_TipoProcesso = T.Id_TipoProcesso))");
}

// Reads as off whenever the setting cannot be established: null, no value, text that does not
// convert to an integer, or an exception such as an unknown column.
bool AjusteLigado(db::Database& db, const char* coluna)
{
    try {
        const QVariant v = db.scalar(QStringLiteral("SELECT %1 FROM Rirod_Default_").arg(QString::fromLatin1(coluna)));
        return v.isValid() && !v.isNull() && v.toInt() != 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Follows the sector and process type link to its index rows, picks the one whose display entry
// has campo_objeto equal to referencia, and returns the symbol of its Rirod_Moeda row. A missing
// link at any step gives an empty QVariant, but a blank symbol is not turned into one, unlike in
// advogadoClienteSetor.
QVariant BuscaIndiceTipoSetor(db::Database& db, const QString& setor, const QString& tipoProcesso,
                              const QString& referencia)
{
    if (!temTabelas(db, {"Rirod_TipoPSetor_Indice", "Rirod_TipoProc_SetorCusto_Assoc"})
        || !db.columnExists(QStringLiteral("Rirod_TipoP"), QStringLiteral("Id_TipoProcesso")))
        return {};
    const QVariant v = db.scalar(
        QStringLiteral("SELECT M.Simbolo FROM Rirod_TipoPSetor_Indice TI "
                       "JOIN Rirod_TipoProc_SetorCusto_Assoc P ON TI.TipoPSetor_Id = P.Id_TipoP_SetorCusto "
                       "JOIN Rirod_TipoP TP ON P.Id_TipoProcesso = TP.Id_TipoProcesso "
                       "JOIN Rirod_Moeda M ON TI.Moeda_Id = M.Codigo "
                       "JOIN Rirod_Objetos_Valores_Display DV ON TI.ObjetoValor_Id = DV.OVD_Id "
                       "WHERE P.Codigo_Setor = :setor AND TP.Codigo = :tipo AND DV.campo_objeto = :ref LIMIT 1"),
        {{QStringLiteral("setor"), setor}, {QStringLiteral("tipo"), tipoProcesso}, {QStringLiteral("ref"), referencia}});
    return v.isValid() && !v.isNull() ? QVariant(v.toString().trimmed()) : QVariant();
}

QVariant BuscaIndiceTipoSetor(const QString& setor, const QString& tipoProcesso, const QString& referencia)
{
    return BuscaIndiceTipoSetor(core::database(), setor, tipoProcesso, referencia);
}

// Takes the sector and type from the folder that owns the object, then applies the sector and type
// lookup. An unknown object, or one whose folder row is missing, gives an empty QVariant.
QVariant BuscaIndiceObjeto(db::Database& db, int idObjeto, const QString& referencia)
{
    db::Query q = db.select(QStringLiteral("SELECT P.TipoP, P.Setor FROM Rirod_ObjetosMov O "
                                           "JOIN Rirod_Pastas P ON P.Codigo_Comp = O.Codigo_Comp "
                                           "WHERE O.Id_ObjetoMov = :id"),
                            {{QStringLiteral("id"), idObjeto}});
    if (!q.next()) return {};
    return BuscaIndiceTipoSetor(db, q.text(QStringLiteral("Setor")), q.text(QStringLiteral("TipoP")), referencia);
}

QVariant BuscaIndiceObjeto(int idObjeto, const QString& referencia)
{
    return BuscaIndiceObjeto(core::database(), idObjeto, referencia);
}

// This lookup and the next two differ only in the column literal they hand to
// advogadoClienteSetor, so a change to the matching or to the active-lawyer rule belongs there.
QVariant BuscaAdvogadoClienteSetor(db::Database& db, const QString& cliente, const QString& setor)
{
    return advogadoClienteSetor(db, "Cod_Advogado", cliente, setor);
}
QVariant BuscaSocioClienteSetor(db::Database& db, const QString& cliente, const QString& setor)
{
    return advogadoClienteSetor(db, "Cod_Socio", cliente, setor);
}
QVariant BuscaEscritorioClienteSetor(db::Database& db, const QString& cliente, const QString& setor)
{
    return advogadoClienteSetor(db, "Cod_Escritorio", cliente, setor);
}
QVariant BuscaAdvogadoClienteSetor(const QString& cliente, const QString& setor)
{
    return BuscaAdvogadoClienteSetor(core::database(), cliente, setor);
}
QVariant BuscaSocioClienteSetor(const QString& cliente, const QString& setor)
{
    return BuscaSocioClienteSetor(core::database(), cliente, setor);
}
QVariant BuscaEscritorioClienteSetor(const QString& cliente, const QString& setor)
{
    return BuscaEscritorioClienteSetor(core::database(), cliente, setor);
}

// --- movements, parties, objects ----------------------------------------------------------

void BuscaTextoPadraoCodMov(const QString& codMov, QString& texto, QString& explicacao)
{
    // Cleared first so that the early returns below leave both results empty rather than holding
    // the caller's old text. Inside this function the parameter hides the texto() helper.
    texto.clear();
    explicacao.clear();
    db::Database& db = core::database();
    struct Linha {
        QVariant cmId;
        QString texto, explicacao;
    };
    QList<Linha> linhas;
    // Missing tables leave the list empty and so end in the same warning as a code without texts.
    if (temTabelas(db, {"Rirod_CodMov_Textos", "Rirod_CodMov"})) {
        db::Query q = db.select(QStringLiteral("SELECT T.CM_Id, T.texto, T.explicacao FROM Rirod_CodMov_Textos T "
                                               "JOIN Rirod_CodMov C ON C.CM_Id = T.CM_Id WHERE C.Codigo = :cod"),
                                {{QStringLiteral("cod"), codMov}});
        while (q.next())
            linhas.append({q.value(QStringLiteral("CM_Id")), q.text(QStringLiteral("texto")),
                           q.text(QStringLiteral("explicacao"))});
    }
    if (linhas.isEmpty()) {
        ui::warning(QStringLiteral("Nenhum texto padrão encontrado!"));
        return;
    }
    if (linhas.size() == 1) {
        texto = linhas.first().texto;
        explicacao = linhas.first().explicacao;
        return;
    }
    // The chooser belongs to the registries; it is opened by name.
    std::unique_ptr<QWidget> seletor(ui_common::createScreen(QStringLiteral("TFrm_CodMov_Texto_Selecionar"), nullptr));
    if (!seletor) return;
    // Data passes to and from the chooser through dynamic properties, since its class is not known
    // here. The two result properties start blank, so a chooser that sets neither yields empty
    // texts.
    seletor->setProperty("CM_Id", linhas.first().cmId);
    seletor->setProperty("texto", QString());
    seletor->setProperty("explicacao", QString());
    // exec() blocks until the dialog closes, and its result code is not used: only the properties
    // decide what comes back. A screen that is not a QDialog is not run.
    if (auto* dialogo = qobject_cast<QDialog*>(seletor.get())) dialogo->exec();
    texto = seletor->property("texto").toString();
    explicacao = seletor->property("explicacao").toString();
}

// The new value comes before the old one and both are Currency, so swapped arguments compile
// silently. Going from 100 to 150 stores VlProvisaoOld 100 and VlProvisao 150; an unchanged value
// writes no row.
void GravaHistoricoProvisao(int idObjeto, const QVariant& idPossibilidade, Currency novo, Currency antigo)
{
    if (novo == antigo) return;
    try {
        core::database().exec(
            QStringLiteral("INSERT INTO Rirod_Historico_VlProvisao_ObjetosMov (HPO_ID_OM_ID, HPO_ID_S_ID, HPO_ID_PS_ID, "
                           "VlProvisaoOld, VlProvisao) VALUES (:obj, :usuario, :ps, :antigo, :novo)"),
            {{QStringLiteral("obj"), idObjeto},
             {QStringLiteral("usuario"), core::session().userId},
             {QStringLiteral("ps"), idPossibilidade},
             {QStringLiteral("antigo"), antigo.toVariant()},
             {QStringLiteral("novo"), novo.toVariant()}});
    } catch (const std::exception& e) {
        // The failure is shown and not rethrown, so the caller carries on without knowing that the
        // history row is missing.
        ui::error(QStringLiteral("Erro ao inserir o histórico do valor provisão: ") + erroTexto(e));
    }
}

// Has three answers: true when already listed (the user has been warned), false when not, and
// nullopt when the search failed (the error has been shown). Test has_value() and the value
// separately, because an optional holding false still counts as true in an if.
std::optional<bool> ExisteOutraParteNaPasta(const QString& tabela, const QString& pasta, int idOutraParte)
{
    if (pasta.trimmed().isEmpty() || idOutraParte < 0) return false;
    try {
        // Only the two lists of a folder's parties may be asked.
        static const QStringList tabelas{QStringLiteral("Rirod_OutraParte_Pasta"), QStringLiteral("Rirod_AdvOutraParte")};
        const auto t = std::find_if(tabelas.begin(), tabelas.end(),
                                    [&](const QString& n) { return n.compare(tabela, Qt::CaseInsensitive) == 0; });
        // Thrown inside the try, so a wrong table name also ends as an error message and nullopt.
        // The SQL uses the spelling from the fixed list, not the caller's text.
        if (t == tabelas.end()) throw db::DataSetError(QStringLiteral("Tabela inválida: ") + tabela);
        const bool existe = core::database()
                                .scalar(QStringLiteral("SELECT Id_OutraParte FROM %1 WHERE Codigo_Comp = :pasta "
                                                       "AND Id_OutraParte = :id LIMIT 1")
                                            .arg(*t),
                                        {{QStringLiteral("pasta"), pasta}, {QStringLiteral("id"), idOutraParte}})
                                .isValid();
        if (existe)
            ui::warning(QStringLiteral("A Outra Parte escolhida já está cadastrada nesta listagem. Verifique..."));
        return existe;
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao pesquisar Outra Parte já existente: ") + erroTexto(e));
        return std::nullopt;
    }
}

// A blank code, an unknown folder and a read error all give an empty string, so the caller cannot
// tell them from a folder with no co-litigants.
QString BuscaLitisconsorcioPasta(const QString& pasta)
{
    if (pasta.trimmed().isEmpty()) return {};
    try {
        const std::optional<Pasta> registro = dados::lePasta(core::database(), pasta);
        return registro ? registro->litisconsorcio : QString();
    } catch (const std::exception&) {
        return {};
    }
}

// --- legal opinions ------------------------------------------------------------------------

int ExtraiNumero(const QString& texto)
{
    // Keeps the first run of ASCII digits only: "12-A" gives 12 and "5, 7" gives 5. Text without
    // digits, or a number too large for int, fails the conversion below and throws.
    QString digitos;
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digitos += c;
        else if (!digitos.isEmpty()) break;
    }
    bool ok = false;
    const int n = digitos.toInt(&ok);
    if (!ok) throw db::DataSetError(QStringLiteral("'%1' não é um valor inteiro válido").arg(digitos));
    return n;
}

QString ListaEntreParenteses(const QStringList& textos)
{
    // Only empty items are skipped, so a lone space stays: "1", "", "3" gives "(1,3)". With
    // nothing left the result is empty, not "()". Items are not quoted or escaped.
    QStringList preenchidos;
    for (const QString& t : textos)
        if (!t.isEmpty()) preenchidos << t;
    return preenchidos.isEmpty() ? QString() : QLatin1Char('(') + preenchidos.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Repeats the opinion being inserted for the rest of a range and returns the number of rows added.
// The record set is only read: its own row is the start of the range and is still the caller's to
// post.
int GeraPareceresLote(db::RecordSet& pareceres, QChar tipo, const LotePareceres& lote)
{
    if (!pareceres.isActive() || pareceres.state() != db::DataSetState::Insert) return 0;
    bool ok = false;
    const int final = lote.faixaFinal.trimmed().toInt(&ok);
    const QVariant artigo = pareceres.value(QStringLiteral("ART_NumeroLetra"));
    const QVariant paragrafo = pareceres.value(QStringLiteral("PAR_Numero"));
    const bool temArtigo = !texto(artigo).isEmpty();
    const bool temParagrafo = paragrafo.isValid() && !paragrafo.isNull();
    int inicio = 0;
    // The article batch wins when both flags are set. With neither flag the start stays 0 and
    // nothing is generated. An article without digits makes ExtraiNumero throw here, before the
    // transaction opens.
    if (lote.loteArtigo) inicio = temArtigo ? ExtraiNumero(texto(artigo)) : 0;
    else if (lote.loteParagrafo) inicio = temParagrafo ? paragrafo.toInt() : 0;
    // Returning 0 covers an end that is not a number and a range with nothing after its start,
    // such as 5 to 5.
    if (!ok || final <= 0 || inicio <= 0 || inicio >= final) return 0;

    db::Database db = pareceres.database();
    db::Transaction t(db);
    int linhas = 0;
    // Starts one past the current row: article 5 with end 8 inserts 6, 7 and 8 and returns 3.
    for (int v = inicio + 1; v <= final; ++v) {
        QVariant art;
        // An article batch writes the plain number, so "5-A" is followed by "6", and leaves the
        // paragraph null. A paragraph batch counts in PAR_Numero and keeps the article, letter
        // included, only for type 'P': article "5-A", paragraph 2 and end 4 give 5-A/3 and 5-A/4.
        if (temArtigo && lote.loteArtigo) art = QString::number(v);
        else if (tipo == QLatin1Char('P')) art = temArtigo ? artigo : QVariant();
        const QVariant par = temParagrafo && !lote.loteArtigo ? QVariant(v) : QVariant();
        db.exec(QStringLiteral("INSERT INTO Rirod_Pareceres (Codigo_Comp, Legislacao, Numero, ART_NumeroLetra, "
                               "PAR_Numero) VALUES (:pasta, :legislacao, :numero, :art, :par)"),
                {{QStringLiteral("pasta"), pareceres.value(QStringLiteral("Codigo_Comp"))},
                 {QStringLiteral("legislacao"), pareceres.value(QStringLiteral("Legislacao"))},
                 {QStringLiteral("numero"), pareceres.value(QStringLiteral("Numero"))},
                 {QStringLiteral("art"), art},
                 {QStringLiteral("par"), par}});
        ++linhas;
    }
    // Reached only when every insert succeeded; an exception in the loop skips it.
    t.commit();
    return linhas;
}

LayoutPareceres AjustaLayoutPareceres(bool temas)
{
    LayoutPareceres l;
    l.temas = temas;
    // The theme layout shows what the older one hides, and the other way round.
    l.gradeAntigaComDados = !temas;
    l.palavrasChaveVisiveis = !temas;
    l.rotuloArtigo = temas ? QStringLiteral("Número/ Letra") : QStringLiteral("Número");
    l.artigoCombinado = temas;
    l.letraArtigoVisivel = !temas;
    l.grupoTemasVisivel = temas;
    l.esferasPesquisaVisiveis = temas;
    // Hidden in both layouts, so it does not follow temas.
    l.projetoPesquisaVisivel = false;
    l.camposSeparadosVisiveis = !temas;
    // In the older layout these two keep the defaults of LayoutPareceres, so the screen must cope
    // with values that were not set here.
    if (temas) {
        l.rotuloInciso = QStringLiteral("Número (Romano)");
        l.geometriaLetraInciso = QRect(8, 0, 123, 0);
    }
    l.painelNovo = temas;
    l.painelAntigo = !temas;
    return l;
}

// The text form of the tests in visiveis(); change both together or a grid using this text will
// show other rows than the key check accepts. For parent 7 it gives "(PTA_IdPai=7 OR PTA_Id IS
// NULL) AND Ativo=1".
QString ListaTemas::textoFiltro() const
{
    switch (filtro) {
    case Filtro::Nenhum: return {};
    case Filtro::Ativos: return QStringLiteral("Ativo=1");
    case Filtro::Raiz: return QStringLiteral("(PTA_IdPai IS NULL OR PTA_Id IS NULL) AND Ativo=1");
    case Filtro::Filhos: return QStringLiteral("(PTA_IdPai=%1 OR PTA_Id IS NULL) AND Ativo=1").arg(pai.toString());
    }
    return {};
}

QList<TemaParecer> ListaTemas::visiveis() const
{
    QList<TemaParecer> r;
    for (const TemaParecer& t : temas) {
        bool passa = true;
        switch (filtro) {
        case Filtro::Nenhum: break;
        case Filtro::Ativos: passa = t.ativo; break;
        // A theme without an association (null ptaId) passes here and in the child filter below,
        // so it is offered at every level while active.
        case Filtro::Raiz: passa = t.ativo && (t.ptaIdPai.isNull() || t.ptaId.isNull()); break;
        case Filtro::Filhos:
            // The null test must come before the comparison, because a null parent converts to 0
            // and would match a parent key of 0.
            passa = t.ativo && (t.ptaId.isNull() || (!t.ptaIdPai.isNull() && t.ptaIdPai.toLongLong() == pai.toLongLong()));
            break;
        }
        if (passa) r << t;
    }
    return r;
}

namespace {
// The key is emptied before the optional callback runs, so a callback that reads the list already
// finds no choice.
void limpaChave(ListaTemas& l)
{
    l.chave = QVariant();
    if (l.limpaCampo) l.limpaCampo();
}
} // namespace

// Carries a choice in one list down to the lists after it, which must be ordered from top level to
// lowest. With keys 1, 5 and 9, changing the first to 2 filters the second by parent 2; if 5 is
// not listed there it is cleared, and the third falls back to root themes with no key.
void FiltraTemasParecer(QList<ListaTemas*> listas, int indice, bool filtraPropria)
{
    if (indice < 0 || indice >= listas.size()) return;
    ListaTemas& propria = *listas[indice];
    // A filter already in place is kept, so a list narrowed to its parent's children is not
    // widened to all active themes.
    if (filtraPropria && !propria.filtrado()) propria.filtro = ListaTemas::Filtro::Ativos;
    QVariant pai = propria.chave;
    for (int i = indice + 1; i < listas.size(); ++i) {
        ListaTemas& l = *listas[i];
        if (pai.isNull() || !pai.isValid()) {
            l.filtro = ListaTemas::Filtro::Raiz;
            l.pai = QVariant();
            limpaChave(l);
            continue;
        }
        l.filtro = ListaTemas::Filtro::Filhos;
        l.pai = pai;
        // The parent filter still applies to a list with no choice, but an empty parent is passed
        // on so that the lower lists are reset.
        if (l.chave.isNull() || !l.chave.isValid()) {
            limpaChave(l);
            pai = QVariant();
            continue;
        }
        // Must run after filtro and pai are set above, since the old key is judged against the new
        // filter. An inactive theme fails this test too and loses its selection.
        const QList<TemaParecer> visiveis = l.visiveis();
        const bool listada = std::any_of(visiveis.begin(), visiveis.end(),
                                         [&](const TemaParecer& t) { return t.ptId == l.chave.toInt(); });
        if (listada) {
            pai = l.chave;
        } else {
            pai = QVariant();
            limpaChave(l);
        }
    }
}

// Filters a single list and leaves its key alone. Below the top, an empty parent changes nothing,
// whereas FiltraTemasParecer would switch the list to root themes.
void FiltraTemaParecer(ListaTemas& lista, bool topo, const QVariant& pai)
{
    if (topo) {
        if (!lista.filtrado()) lista.filtro = ListaTemas::Filtro::Ativos;
    } else if (pai.isValid() && !pai.isNull()) {
        lista.filtro = ListaTemas::Filtro::Filhos;
        lista.pai = pai;
    }
}

QStringList PreencheEsferasParecer(db::Database& db, bool inserindo, const QStringList& temporarias,
                                   const QVariant& idParecer)
{
    QStringList nomes;
    // During insertion the names come from the caller's temporary list, in its order, and
    // idParecer is ignored. Otherwise they are read from the associations, sorted by description.
    // Blank names are dropped either way.
    if (inserindo) {
        for (const QString& n : temporarias)
            if (!n.trimmed().isEmpty()) nomes << n;
        return nomes;
    }
    if (!idParecer.isValid() || idParecer.isNull() || !temTabelas(db, {"Rirod_Esfera"})) return nomes;
    db::Query q = db.select(QStringLiteral("SELECT E.Descricao FROM Rirod_Esfera E "
                                           "JOIN Rirod_ParecerEsferasAssoc A ON A.E_Id = E.E_Id "
                                           "WHERE A.P_Id = :id ORDER BY E.Descricao"),
                            {{QStringLiteral("id"), idParecer}});
    while (q.next()) {
        const QString d = q.text(QStringLiteral("Descricao"));
        if (!d.trimmed().isEmpty()) nomes << d;
    }
    return nomes;
}

// --- other ------------------------------------------------------------------------------------

QString UltimaConsultaRobo()
{
    try {
        db::Database& db = core::database();
        // A failed statement would spoil a transaction the caller holds.
        if (!temTabelas(db, {"Rirod_PluvoConfig"})) return {};
        const QVariant v = db.scalar(QStringLiteral("SELECT DataUltConsulta FROM Rirod_PluvoConfig LIMIT 1"));
        const QDateTime d = v.toDateTime();
        // A date up to the first instant of 1900 is treated as "never consulted" and gives empty
        // text, as a null does.
        if (!d.isValid() || d <= QDateTime(QDate(1900, 1, 1), QTime(0, 0))) return {};
        return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    } catch (const std::exception&) {
        return {};
    }
}

void PreencheTiposValorObjeto(db::RecordSet& lista, const QStringList& legendas)
{
    // Fields must be defined before open(), so a list that is already active keeps its own
    // structure and must have these two columns in this order.
    if (!lista.isActive()) {
        lista.addField(QStringLiteral("Codigo"), db::ColumnType::Integer);
        lista.addField(QStringLiteral("Descricao"), db::ColumnType::Text, 50);
        lista.open();
    }
    // Codes run from 1 to 7 and take their captions by position: legendas[0] goes with code 1. A
    // shorter list leaves blank descriptions, since value(i) past the end is an empty string, and
    // further captions are ignored. Rows are added after those already there.
    for (int i = 0; i < 7; ++i) lista.appendRecord({i + 1, legendas.value(i)});
}

} // namespace lavrix::folders
