#include "folders/data/consultaregistropasta.h"

#include "core/routines/safesave.h"

namespace lavrix::folders::dados {

using db::ColumnType;

namespace {

// The joins of the record query: each registry gives its display columns
// when its table (and the join's columns) are in the database; otherwise the
// columns stay empty.
struct ColunaExibida {
    const char* coluna;
    const char* apelido;
};
struct Juncao {
    const char* tabela;
    const char* alias;
    bool interna;
    const char* condicao;
    std::initializer_list<const char*> colunasJuncao; // of this table, used by the condition
    std::initializer_list<ColunaExibida> colunas;
    const char* depende; // alias of a join this one needs, or nullptr
};

const Juncao kJuncoes[] = {
    {"Rirod_Setor", "S", true, "P.Setor = S.Codigo", {"Codigo"}, {{"Descricao", "Setor_ext"}}, nullptr},
    {"Rirod_CliFor", "CL", true, "P.Cliente = CL.Codigo", {"Codigo"},
     {{"Razao", "Cliente_ext"}, {"Nome", "cliente_nome"}}, nullptr},
    {"Rirod_Advogado", "A", false, "P.Advogado = A.Codigo", {"Codigo"}, {{"Nome", "NomeADV"}, {"Nome", "Adv_ext"}},
     nullptr},
    {"Rirod_Advogado", "AE", false, "P.Escritorio = AE.Codigo", {"Codigo"}, {{"Nome", "NomeAdvogadoCorrespondente"}},
     nullptr},
    {"Rirod_Advogado", "ADVSocio", false, "P.AdvogadoSocio = ADVSocio.Codigo", {"Codigo"},
     {{"Nome", "NomeAdvogadoSocio"}}, nullptr},
    {"Rirod_Outra_Parte", "OP", false, "P.OutraParte_Tab = OP.Codigo", {"Codigo"},
     {{"Descricao", "Descricao_OutraParte_Tab"}}, nullptr},
    {"Rirod_Outra_Parte", "PTEN", false, "P.Cod_ParteEnvolvida = PTEN.Codigo", {"Codigo"},
     {{"Descricao", "ParteEnvolvida_Ext"}}, nullptr},
    {"Rirod_Tribunais", "TR", false, "P.Tribunal = TR.Codigo", {"Codigo"}, {{"Descricao", "Tribunal_ext"}}, nullptr},
    {"Rirod_ProjetoConta", "PC", false, "P.PRConta = PC.Codigo AND P.Cliente = PC.Cliente", {"Codigo", "Cliente"},
     {{"Descricao", "DescPRConta"},
      {"DtJuridica", "DtJuridica"},
      {"DtAbertura", "DtAbertura"},
      {"PCS_P_ID", "PCS_P_ID"},
      {"InscricaoE", "InscricaoE"},
      {"InscricaoM", "InscricaoM"},
      {"Nire", "Nire"},
      {"Segmento", "Segmento"},
      {"Endereco", "EnderecoPC"},
      {"Numero", "NumeroPC"},
      {"Bairro", "BairroPC"},
      {"Cep", "CepPC"},
      {"Complemento", "ComplementoPC"},
      {"Cidade", "CidadePC"},
      {"UF", "UfPC"},
      {"Pais", "PaisPC"}},
     nullptr},
    {"Rirod_ProjetoConta_Situacao", "PCS", false, "PC.PCS_P_ID = PCS.PCS_ID", {"PCS_ID"},
     {{"Descricao", "DescricaoSituacaoPC"}}, "PC"},
    {"Rirod_TipoP", "TP", false, "P.TipoP = TP.Codigo", {"Codigo"}, {{"Descricao", "TipoP_ext"}}, nullptr},
    {"Rirod_FaseP", "FA", false, "P.FaseP = FA.Codigo", {"Codigo"}, {{"Descricao", "FaseProjeto_Descricao"}}, nullptr},
    {"Rirod_Unidade", "UN", false, "P.Unidade = UN.Codigo", {"Codigo"}, {{"Descricao", "Unidade_Desc"}}, nullptr},
    {"Rirod_Pastas_workflow_Hist", "HWF", false, "P.Codigo_Comp = HWF.pasta AND HWF.atual = 1", {"pasta", "atual"},
     {{"acao_descricao", "acao_descricao"},
      {"status_descricao", "status_descricao"},
      {"SubStatus_descricao", "SubStatus_descricao"},
      {"prazo", "prazo"},
      {"data_entrada", "data_entrada"},
      {"data_limite", "data_limite"},
      {"data_saida", "data_saida"}},
     nullptr},
    {"Rirod_Sistema", "HWFU", false, "HWF.usuario_entrada = HWFU.Codigo", {"Codigo"},
     {{"Nome", "usuario_entrada_nome"}}, "HWF"},
    {"Rirod_Instancia", "IT", false, "P.Instancia = IT.Codigo", {"Codigo"}, {{"Descicao", "Instancia_Ext"}}, nullptr},
    {"Rirod_Classificacao_Pasta", "CP", false, "P.P_ID_CLP_ID = CP.CLP_ID", {"CLP_ID"},
     {{"DESCRICAO", "ClassificacaoProcesso_ext"}}, nullptr},
    {"Rirod_labels", "LBL", false, "P.codigo_formato = LBL.codigo_formato", {"codigo_formato"},
     {{"descricao_formato", "descricao_formato"}}, nullptr},
};

// Display columns that hold dates or numbers (the others are texts).
ColumnType tipoExibido(const QString& apelido)
{
    static const QStringList datas{QStringLiteral("DtJuridica"),  QStringLiteral("DtAbertura"),
                                   QStringLiteral("data_entrada"), QStringLiteral("data_limite"),
                                   QStringLiteral("data_saida")};
    if (datas.contains(apelido)) return ColumnType::DateTime;
    if (apelido == QLatin1String("PCS_P_ID") || apelido == QLatin1String("prazo")) return ColumnType::Integer;
    return ColumnType::Text;
}

bool temColuna(const QList<core::ColunaInfo>& colunas, const char* nome)
{
    for (const core::ColunaInfo& c : colunas)
        if (c.coluna.compare(QString::fromLatin1(nome), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The columns a search reads of every folder found: what the list of
// folders shows and the search's flags read (the client's names come with
// the client's join). The other columns are read for the current folder.
const char* const kColunasLista[] = {"Codigo_Comp", "Codigo", "Numero", "Cliente", "Descricao", "OutraParte",
                                     "NumPrc1", "Status", "StatusPrc", "Litis"};

} // namespace

QList<ColunaExibidaPasta> colunasExibidasPasta()
{
    QList<ColunaExibidaPasta> r;
    for (const Juncao& j : kJuncoes)
        for (const ColunaExibida& c : j.colunas)
            r.append({QString::fromLatin1(c.apelido), tipoExibido(QString::fromLatin1(c.apelido))});
    return r;
}

QString sqlPastas(db::Database& db, const QString& codigoM, bool lista)
{
    QStringList colunas;
    if (lista) {
        for (const char* c : kColunasLista) colunas << QStringLiteral("P.") + QString::fromLatin1(c);
    } else {
        colunas << QStringLiteral("P.*");
    }
    QStringList juncoes;
    QStringList presentes;
    for (const Juncao& j : kJuncoes) {
        // The list keeps the inner joins (they decide which folders are
        // found) and the client's names it shows.
        if (lista && !j.interna) continue;
        const QList<core::ColunaInfo> cols = core::colunasDaTabela(db, QString::fromLatin1(j.tabela));
        bool presente = !cols.isEmpty() && (!j.depende || presentes.contains(QString::fromLatin1(j.depende)));
        for (const char* c : j.colunasJuncao) presente = presente && temColuna(cols, c);
        if (presente) {
            presentes << QString::fromLatin1(j.alias);
            juncoes << QStringLiteral("%1 JOIN %2 %3 ON %4")
                           .arg(j.interna ? QStringLiteral("INNER") : QStringLiteral("LEFT"),
                                QString::fromLatin1(j.tabela), QString::fromLatin1(j.alias),
                                QString::fromLatin1(j.condicao));
        }
        for (const ColunaExibida& c : j.colunas) {
            if (lista && QString::fromLatin1(j.alias) != QLatin1String("CL")) continue;
            colunas << (presente && temColuna(cols, c.coluna)
                            ? QStringLiteral("%1.%2 AS %3").arg(QString::fromLatin1(j.alias), QString::fromLatin1(c.coluna),
                                                                QString::fromLatin1(c.apelido))
                            : QStringLiteral("NULL AS %1").arg(QString::fromLatin1(c.apelido)));
        }
    }
    colunas << codigoM + QStringLiteral(" AS CodigoM");
    if (!lista) {
        bool varaSeparada = false;
        try {
            varaSeparada = db.scalar(QStringLiteral("SELECT MAX(vara_separada) FROM Rirod_Default_")).toInt() == 1;
        } catch (const std::exception&) {
            varaSeparada = false;
        }
        if (varaSeparada) {
            // Divisions kept as number and type: the first current lawsuit's
            // "<number>ª <type>".
            colunas << QStringLiteral(
                "COALESCE((SELECT SUBSTR(CAST(JD.num_vara AS VARCHAR(10)), 1, 3) || 'ª ' || JT.Descricao "
                "FROM Rirod_Distribuicao JD JOIN Rirod_varas JV ON JD.num_vara = JV.Vara AND JD.cod_vara = JV.Tipo "
                "JOIN Rirod_TipoVara JT ON JV.Tipo = JT.Codigo "
                "WHERE JD.Codigo_Comp = P.Codigo_Comp AND JD.D_Atual = 1 ORDER BY JD.D_Codigo LIMIT 1), '') AS Varas_Ext");
        } else {
            // The division of the newest current lawsuit (an undated one last).
            colunas << QStringLiteral(
                "COALESCE((SELECT V.Descricao FROM Rirod_Distribuicao D JOIN Rirod_varas V ON V.Codigo = D.D_Vara "
                "WHERE D.Codigo_Comp = P.Codigo_Comp AND D.D_Atual = 1 "
                "ORDER BY CASE WHEN D.D_Data_Ent IS NULL THEN 1 ELSE 0 END, D.D_Data_Ent DESC LIMIT 1), '') AS Varas_Ext");
        }
    }
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM Rirod_Pastas P ") +
           juncoes.join(QLatin1Char(' '));
}

QVariant descricaoRegistro(db::Database& db, const QString& tabela, const QString& chave, const QString& descricao,
                           const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull() || !db.tableExists(tabela)) return {};
    return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :v").arg(descricao, tabela, chave),
                     {{QStringLiteral("v"), valor}});
}

QDate ultimaDataIndice(db::Database& db, const QString& indice)
{
    db::Query q = db.select(QStringLiteral("SELECT MAX(Data) AS ultima FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:m)"),
                            {{QStringLiteral("m"), indice}});
    return q.next() ? q.date(QStringLiteral("ultima")) : QDate();
}

int periodoCorrecaoIndice(db::Database& db, const QString& indice)
{
    return db.scalar(QStringLiteral("SELECT Periodo_correcao FROM Rirod_Moeda WHERE fold(Simbolo) = fold(:m)"),
                     {{QStringLiteral("m"), indice}})
        .toInt();
}

bool usaPortalWeb(db::Database& db)
{
    return db.tableExists(QStringLiteral("Rirod_Token")) &&
           db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Token WHERE fold(Dispositivo) LIKE '%web%' LIMIT 1")).isValid();
}

} // namespace lavrix::folders::dados
