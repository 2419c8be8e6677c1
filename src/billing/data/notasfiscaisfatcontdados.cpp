/*
 * Holds the SQL for turning a receivable into a fiscal note. The receivable, client, settings and
 * unit rates are read into plain records, the caller works out the amounts, and the header and
 * items are then inserted. The header starts with zero retentions, so AtualizaTotaisNotaFiscal has
 * to run afterwards for it to carry the final totals, and VinculaNotaFiscalReceita writes the note
 * number back to the receivable. No function here opens a transaction, so grouping these writes is
 * up to the caller.
 */
#include "billing/data/notasfiscaisfatcontdados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QStringList>

namespace lavrix::billing::dados {

using ::lavrix::text::s;

namespace {

// A valid date becomes midnight of that day, and an invalid one a null variant, so a missing date
// is not passed on as a date value.
QVariant dataNotaFiscalFatCont(const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(); }

// The unit's two rate sets, in the order ISS, IRRF, CSLL, COFINS, PIS, INSS.
constexpr const char* kAliquotasBrasilNF[] = {"aliquota_iss_padrao",    "aliquota_irrf_padrao", "aliquota_csll_padrao",
                                              "aliquota_cofins_padrao", "aliquota_pis_padrao",  "aliquota_inss_padrao"};
// Both arrays must keep the same order, because entry i of either one is stored in entry i of
// destino. Swapping two names would put one tax's rate into another tax's field.
constexpr const char* kAliquotasExteriorNF[] = {"CliExtrAliqtISSPadrao",    "CliExtrAliqtIRRFPadrao",
                                                "CliExtrAliqtCSLLPadrao",   "CliExtrAliqtCOFINSPadrao",
                                                "CliExtrAliqtPISPadrao",    "CliExtrAliqtINSSPadrao"};

} // namespace

// An unknown ident gives nullopt, which keeps it apart from an existing receivable whose amounts
// are zero.
std::optional<ReceitaNotaFiscal> LeReceitaNotaFiscal(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT Tipodoc, Numdoc, Cliente, Unidade, Obs, Valor, Irrf, CSLL, PIS, COFINS, ISS, INSS "
                              "FROM Rirod_ContaPR WHERE Cpr_ident = :id"),
                            {{s("id"), cprIdent}});
    if (!q.next()) return std::nullopt;
    ReceitaNotaFiscal r;
    r.tipodoc = q.text(s("Tipodoc"));
    r.numdoc = q.text(s("Numdoc"));
    r.cliente = q.text(s("Cliente"));
    r.unidade = q.text(s("Unidade"));
    r.obs = q.text(s("Obs"));
    r.valor = q.money(s("Valor"));
    r.irrf = q.money(s("Irrf"));
    r.csll = q.money(s("CSLL"));
    r.pis = q.money(s("PIS"));
    r.cofins = q.money(s("COFINS"));
    r.iss = q.money(s("ISS"));
    r.inss = q.money(s("INSS"));
    return r;
}

// The address comes from the Cob_ columns. An unknown client gives an untouched record instead of
// an error, so the caller cannot tell it from a client whose fields are blank.
ClienteNotaFiscal LeClienteNotaFiscal(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(s("SELECT Nome, Cob_endereco, Cob_Bairro, Cob_Cidade, Cob_UF, Cob_CEP, Inscricao "
                              "FROM Rirod_CliFor WHERE Codigo = :c"),
                            {{s("c"), cliente}});
    ClienteNotaFiscal c;
    if (!q.next()) return c;
    c.nome = q.text(s("Nome"));
    c.endereco = q.text(s("Cob_endereco"));
    c.bairro = q.text(s("Cob_Bairro"));
    c.cidade = q.text(s("Cob_Cidade"));
    c.uf = q.text(s("Cob_UF"));
    c.cep = q.text(s("Cob_CEP"));
    c.inscricao = q.text(s("Inscricao"));
    return c;
}

// Only the first settings row is read. Without one, the record comes back as constructed.
ConfiguracaoNotaFiscal LeConfiguracaoNotaFiscal(db::Database& db)
{
    db::Query q = db.select(s("SELECT UltimaNotaFiscal, A_ISS, A_IR, A_CSLL, A_COFINS, A_PIS, rps_tipo, "
                              "rps_natureza_operacao, rps_regime_tributacao, rps_optante_simples, "
                              "rps_incentivador_cultural, Rps_Codigo_Cnae, rps_lista_servico, tributacaom "
                              "FROM Rirod_Default_"));
    ConfiguracaoNotaFiscal c;
    if (!q.next()) return c;
    c.ultimaNotaFiscal = q.text(s("UltimaNotaFiscal")).trimmed();
    c.aIss = q.money(s("A_ISS"));
    c.aIr = q.money(s("A_IR"));
    c.aCsll = q.money(s("A_CSLL"));
    c.aCofins = q.money(s("A_COFINS"));
    c.aPis = q.money(s("A_PIS"));
    // These settings stay variants because InsereCabecalhoNotaFiscal binds them unchanged. Reading
    // them as numbers would turn a NULL setting into 0 on the note.
    c.rpsTipo = q.value(s("rps_tipo"));
    c.rpsNatureza = q.value(s("rps_natureza_operacao"));
    c.rpsRegime = q.value(s("rps_regime_tributacao"));
    c.rpsOptante = q.value(s("rps_optante_simples"));
    c.rpsIncentivador = q.value(s("rps_incentivador_cultural"));
    // Trimming matters later: InsereCabecalhoNotaFiscal tests this text for emptiness, and a code
    // made of blanks would otherwise not count as empty.
    c.rpsCnae = q.text(s("Rps_Codigo_Cnae")).trimmed();
    c.rpsListaServico = q.text(s("rps_lista_servico"));
    c.tributacaom = q.text(s("tributacaom"));
    return c;
}

// Rates are taken only from a unit whose usar_aliquota_unidade is 1. A blank unit, an unknown one
// or one without that flag returns the record as constructed, so the result does not say which
// case applied.
AliquotasUnidadeNF LeAliquotasUnidadeNF(db::Database& db, const QString& unidade, bool exterior)
{
    AliquotasUnidadeNF a;
    if (unidade.trimmed().isEmpty()) return a;
    QStringList colunas;
    // Column names cannot be bound as parameters, so they are joined into the statement from the
    // fixed arrays, while the unit's code is bound.
    for (int i = 0; i < 6; ++i) colunas << QLatin1String(exterior ? kAliquotasExteriorNF[i] : kAliquotasBrasilNF[i]);
    db::Query q = db.select(s("SELECT ") + colunas.join(s(", ")) +
                                s(" FROM Rirod_Unidade WHERE Codigo = :u AND usar_aliquota_unidade = 1"),
                            {{s("u"), unidade}});
    if (!q.next()) return a;
    // Pairs each selected column with its field by position: for i = 1 the column is
    // aliquota_irrf_padrao, or CliExtrAliqtIRRFPadrao for abroad, and the target is a.irrf. A new
    // rate needs an entry in both arrays and here, and a higher bound in both loops.
    Currency* destino[] = {&a.iss, &a.irrf, &a.csll, &a.cofins, &a.pis, &a.inss};
    for (int i = 0; i < 6; ++i) *destino[i] = q.money(i);
    return a;
}

// Combines two sources: the amounts, dates and client data come from c, while the rps and
// tributacaom values are copied from the settings. The note therefore keeps the settings of the
// moment it was made, even if they change later.
void InsereCabecalhoNotaFiscal(db::Database& db, const CabecalhoNotaFiscal& c, const ConfiguracaoNotaFiscal& cfg)
{
    // An empty codigoComp or CNAE is bound as a null variant instead of an empty text; the
    // remaining texts are bound as they stand.
    db::Params p{{s("numero"), c.numero},
                 {s("data"), dataNotaFiscalFatCont(c.data)},
                 {s("fatura"), c.fatura},
                 {s("valorf"), c.valorF.toVariant()},
                 {s("vencimento"), dataNotaFiscalFatCont(c.vencimento)},
                 {s("desconto"), c.desconto.toVariant()},
                 {s("nome"), c.cliente.nome},
                 {s("endereco"), c.cliente.endereco},
                 {s("bairro"), c.cliente.bairro},
                 {s("cidade"), c.cliente.cidade},
                 {s("uf"), c.cliente.uf},
                 {s("cep"), c.cliente.cep},
                 {s("cliente"), c.codigoCliente},
                 {s("ie"), c.cliente.inscricao},
                 {s("comp"), c.codigoComp.isEmpty() ? QVariant() : QVariant(c.codigoComp)},
                 {s("valor"), c.valor.toVariant()},
                 {s("iss"), c.valorIss.toVariant()},
                 {s("ir"), c.valorIr.toVariant()},
                 {s("csll"), c.valorCsll.toVariant()},
                 {s("cofins"), c.valorCofins.toVariant()},
                 {s("pis"), c.valorPis.toVariant()},
                 {s("obs"), c.obs},
                 {s("unidade"), c.unidade},
                 {s("tipo"), cfg.rpsTipo},
                 {s("natureza"), cfg.rpsNatureza},
                 {s("regime"), cfg.rpsRegime},
                 {s("optante"), cfg.rpsOptante},
                 {s("incentivador"), cfg.rpsIncentivador},
                 {s("cnae"), cfg.rpsCnae.isEmpty() ? QVariant() : QVariant(cfg.rpsCnae)},
                 {s("lista"), cfg.rpsListaServico},
                 {s("tributacaom"), cfg.tributacaom}};
    // The due date fills both Vencimento and Data_Desc, so one named parameter appears twice.
    // Retencoes, Status and Cidade_NFSe are fixed at 0 in the statement, and the first of them is
    // later replaced by AtualizaTotaisNotaFiscal.
    db.exec(s("INSERT INTO Rirod_NotaF (Numero, Data, Fatura, ValorF, Vencimento, Desconto, Data_Desc, Nome, Endereco, "
              "Bairro, Cidade, UF, CEP, Cliente, IE, Codigo_Comp, Valor, Retencoes, Valor_ISS, Valor_IR, Valor_CSLL, "
              "Valor_COFINS, Valor_PIS, OBS, Status, Unidade, rps_tipo, rps_natureza_operacao, rps_regime_tributacao, "
              "rps_optante_simples, rps_incentivador_cultural, rps_CNAE, rps_lista_servico, tributacaom, Cidade_NFSe) "
              "VALUES (:numero, :data, :fatura, :valorf, :vencimento, :desconto, :vencimento, :nome, :endereco, :bairro, "
              ":cidade, :uf, :cep, :cliente, :ie, :comp, :valor, 0, :iss, :ir, :csll, :cofins, :pis, :obs, 0, :unidade, "
              ":tipo, :natureza, :regime, :optante, :incentivador, :cnae, :lista, :tributacaom, 0)"),
            p);
}

// The quantity is fixed at 1, so the same :valor serves as unit price and as line total: an item
// of 1500.00 is stored as 1 x 1500.00. Allowing other quantities would need a separate parameter
// for the unit price. The document number, type and Cpr_Ident tie the line to its receivable.
void InsereItemNotaFiscal(db::Database& db, const ItemNotaFiscal& i)
{
    db.exec(s("INSERT INTO Rirod_NotaFDet (Numero, Quantidade, Descricao, Valor_Unit, Valor, A_ISS, R_ISS, R_INSS, "
              "R_CSLL, R_IRRF, R_PIS, R_COFINS, Unidade, NumDocCPR, TipoDocCPR, Cpr_Ident, moeda, valorCambio, "
              "dataCambio, usuario) VALUES (:numero, 1, :descricao, :valor, :valor, :aiss, :riss, :rinss, :rcsll, "
              ":rirrf, :rpis, :rcofins, :unidade, :numdoc, :tipodoc, :cpr, :moeda, :cambio, :datacambio, :usuario)"),
            {{s("numero"), i.numero},
             {s("descricao"), i.descricao},
             {s("valor"), i.valor.toVariant()},
             {s("aiss"), i.aIss.toVariant()},
             {s("riss"), i.rIss.toVariant()},
             {s("rinss"), i.rInss.toVariant()},
             {s("rcsll"), i.rCsll.toVariant()},
             {s("rirrf"), i.rIrrf.toVariant()},
             {s("rpis"), i.rPis.toVariant()},
             {s("rcofins"), i.rCofins.toVariant()},
             {s("unidade"), i.unidade},
             {s("numdoc"), i.numDocCpr},
             {s("tipodoc"), i.tipoDocCpr},
             {s("cpr"), i.cprIdent},
             {s("moeda"), i.moeda},
             {s("cambio"), i.valorCambio.toVariant()},
             {s("datacambio"), dataNotaFiscalFatCont(i.dataCambio)},
             {s("usuario"), i.usuario}});
}

// Reads back only the amounts and the ISS rate column, and takes the number from the argument.
// Description, unit, currency and the receivable's keys stay as constructed, so these records
// serve for adding up a note and not for inserting its items again. A note without items gives an
// empty vector.
std::vector<ItemNotaFiscal> ItensNotaFiscal(db::Database& db, const QString& numero)
{
    db::Query q = db.select(s("SELECT Valor, A_ISS, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_COFINS FROM Rirod_NotaFDet "
                              "WHERE Numero = :n ORDER BY codigo"),
                            {{s("n"), numero}});
    std::vector<ItemNotaFiscal> out;
    while (q.next()) {
        ItemNotaFiscal i;
        i.numero = numero;
        i.valor = q.money(s("Valor"));
        i.aIss = q.money(s("A_ISS"));
        i.rIss = q.money(s("R_ISS"));
        i.rInss = q.money(s("R_INSS"));
        i.rCsll = q.money(s("R_CSLL"));
        i.rIrrf = q.money(s("R_IRRF"));
        i.rPis = q.money(s("R_PIS"));
        i.rCofins = q.money(s("R_COFINS"));
        out.push_back(i);
    }
    return out;
}

// Overwrites the amounts that the header was inserted with, so the totals passed must cover the
// whole note and not just the latest item. modo_calc_impo is set to 1 on each call. The header has
// to exist already, since an UPDATE for an unknown number changes no row.
void AtualizaTotaisNotaFiscal(db::Database& db, const QString& numero, const TotaisNotaFiscal& t)
{
    db.exec(s("UPDATE Rirod_NotaF SET Valor = :valor, Retencoes = :retencoes, Valor_ISS = :iss, Valor_CSLL = :csll, "
              "Valor_COFINS = :cofins, Valor_PIS = :pis, Valor_IR = :ir, nfse_aliquota_iss = :aliquota, "
              "modo_calc_impo = 1, IssRetidoCliente = :retido WHERE Numero = :n"),
            {{s("valor"), t.valor.toVariant()},
             {s("retencoes"), t.retencoes.toVariant()},
             {s("iss"), t.iss.toVariant()},
             {s("csll"), t.csll.toVariant()},
             {s("cofins"), t.cofins.toVariant()},
             {s("pis"), t.pis.toVariant()},
             {s("ir"), t.ir.toVariant()},
             {s("aliquota"), t.aliquotaIss.toVariant()},
             {s("retido"), t.issRetido ? 1 : 0},
             {s("n"), numero}});
}

// Replaces any note number the receivable already held. The ident is the key LeReceitaNotaFiscal
// reads by, and items store it in Cpr_Ident, so the link can be followed from either side.
void VinculaNotaFiscalReceita(db::Database& db, int cprIdent, const QString& numero)
{
    db.exec(s("UPDATE Rirod_ContaPR SET NumNf = :n WHERE Cpr_ident = :id"), {{s("n"), numero}, {s("id"), cprIdent}});
}

} // namespace lavrix::billing::dados
