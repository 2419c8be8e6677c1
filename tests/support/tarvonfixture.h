/*
 * Registers three SQL functions with the registrar objects as the program starts, and gives tests
 * one call that creates the tables empty. The two halves meet in the queries under test: on SQLite
 * a function name reaches a lambda here, on PostgreSQL it reaches the SQL body that
 * CriaTabelasTarvon creates. Each function's rule is therefore written twice, and a change to one
 * copy needs the same change in the other. The registrars are inline variables, so several sources
 * can include the header and still share one object of each.
 */
#pragma once
// A fixture of the Tarvon tables another legal system keeps in the same
// database (only the tables and columns Orvane's fourth model reads) and
// the platform's three functions: registered for SQLite, created on
// PostgreSQL.
#include "platform/db/database.h"
#include "platform/db/sqlfunctions.h"

namespace lavrix::test {

// Cuts the date's text to its first ten characters, so "2024-03-05 14:30:00" gives "2024-03-05",
// the same form as to_char with YYYY-MM-DD. This relies on the stored text starting with an ISO
// date. A null date stays null instead of becoming an empty string. The second argument is
// accepted but has no effect on the result.
inline const db::SqlFunctionRegistrar kRetornaDataHoraTeste("RetornaDataHora", 2, [](const QVariantList& a) -> QVariant {
    if (a.value(0).isNull()) return {};
    return a.value(0).toString().left(10);
});
// Only 0 is "Ativa"; a folder with status 3, for example, is "Inativa".
inline const db::SqlFunctionRegistrar kSitPastaTeste("RetornaDescSitPastaProcesso", 1, [](const QVariantList& a) -> QVariant {
    return a.value(0).toInt() == 0 ? QStringLiteral("Ativa") : QStringLiteral("Inativa");
});
// Only 1 gives "ND". A null converts to 0 and so gives "Ativo", as the ELSE of the SQL version
// does.
inline const db::SqlFunctionRegistrar kSitProcTeste("RetornaDescSitProcesso", 1, [](const QVariantList& a) -> QVariant {
    return a.value(0).toInt() == 1 ? QStringLiteral("ND") : QStringLiteral("Ativo");
});

// Call it once for a database that has none of these tables: the statements have no IF NOT EXISTS,
// so a second run meets names already taken. The postgres flag must match the engine behind db,
// because SQLite has no CREATE FUNCTION statement.
inline void CriaTabelasTarvon(db::Database& db, bool postgres)
{
    // Adjacent literals join into one statement and the comma ends it, so a comma lost between two
    // tables would merge their SQL. No column has a key or NOT NULL: a test may insert just the
    // columns it needs, but duplicate rows are not refused either. The VW_ names are plain tables
    // here, so tests can insert into them directly. Distributions, objects and movements repeat
    // the four columns that identify a process: CodClienteBrelta, CodPessoaCliente,
    // CodTipoPessoaCliente and CodSeqProc.
    static const char* const tabelas[] = {
        "CREATE TABLE Tarvon_Processos (CodClienteBrelta INTEGER, CodPessoaCliente INTEGER, CodTipoPessoaCliente INTEGER, "
        "CodSeqProc INTEGER, CodPessoaAdvCorresp INTEGER, CodPessoaAdvogado INTEGER, NumProcUsuario VARCHAR(30), "
        "DescResumidaProc VARCHAR(100), CodCentroCusto INTEGER, OutrasPartesProc VARCHAR(200), ValorInicialProc NUMERIC(18,2), "
        "ValorProvProc NUMERIC(18,2), DataInicioProc TIMESTAMP, DataEncProc TIMESTAMP, CodSitPastaProc INTEGER, CodSitProc INTEGER, "
        "CodProbPerdaProc INTEGER, CodMoedaValorProc INTEGER, CodFaseProjeto INTEGER, CodQualifCliente INTEGER, "
        "DescReferenciaCliente VARCHAR(50))",
        "CREATE TABLE VW_Tarvon_PessoasClientes (CodClienteBrelta INTEGER, CodPessoa INTEGER, NomePessoa VARCHAR(100), IDCliente VARCHAR(20))",
        "CREATE TABLE VW_Tarvon_PessoasAdvogados (CodClienteBrelta INTEGER, CodPessoa INTEGER, NomePessoa VARCHAR(100))",
        "CREATE TABLE Tarvon_ProbPerdasProcessos (CodClienteBrelta INTEGER, CodProbPerdaProc INTEGER, DescProbPerdaProc VARCHAR(50))",
        "CREATE TABLE Geral_Moedas (CodMoeda INTEGER, SimboloMoeda VARCHAR(5))",
        "CREATE TABLE Tarvon_CentrosCustos (CodClienteBrelta INTEGER, CodCentroCusto INTEGER, DescCentroCusto VARCHAR(50))",
        "CREATE TABLE Tarvon_FasesProjetos (CodClienteBrelta INTEGER, CodFaseProjeto INTEGER, DescFaseProjeto VARCHAR(50))",
        "CREATE TABLE Tarvon_QualificacoesClientes (CodClienteBrelta INTEGER, CodQualifCliente INTEGER, DescQualifCliente VARCHAR(50))",
        "CREATE TABLE Tarvon_TiposProjetos (CodClienteBrelta INTEGER, CodTipoProjeto INTEGER, DescTipoProjeto VARCHAR(50))",
        "CREATE TABLE Brelta_ParametrosClienteBrelta (CodClienteBrelta INTEGER, ArqLogomarca VARCHAR(100))",
        "CREATE TABLE Brelta_ParametrosGlobais (CodSistemaBrelta INTEGER, Sequencia INTEGER, Texto01 VARCHAR(100))",
        "CREATE TABLE Tarvon_ProcessosDistribuicoes (CodClienteBrelta INTEGER, CodPessoaCliente INTEGER, CodTipoPessoaCliente INTEGER, "
        "CodSeqProc INTEGER, CodInstancia VARCHAR(10), NumProcInstancia VARCHAR(30), DataDistribProc TIMESTAMP, DataSaidaProc TIMESTAMP, "
        "NumProtocoloProc VARCHAR(30), LocalAtualProc INTEGER, CodTribunal VARCHAR(10), DescResumidaVara VARCHAR(10))",
        "CREATE TABLE Tarvon_Instancias (CodClienteBrelta INTEGER, CodInstancia VARCHAR(10), DescInstancia VARCHAR(50))",
        "CREATE TABLE Tarvon_Tribunais (CodClienteBrelta INTEGER, CodTribunal VARCHAR(10), DescTribunal VARCHAR(50), CodComarca VARCHAR(10))",
        "CREATE TABLE Tarvon_Comarcas (CodClienteBrelta INTEGER, CodComarca VARCHAR(10), UFComarca VARCHAR(2))",
        "CREATE TABLE Tarvon_Varas (CodClienteBrelta INTEGER, CodTribunal VARCHAR(10), DescResumidaVara VARCHAR(10), DescVara VARCHAR(50))",
        "CREATE TABLE Tarvon_NomenclaturasVaras (CodNomencVara VARCHAR(2), DescNomencVara VARCHAR(50))",
        "CREATE TABLE Tarvon_ProcessosObjetos (CodClienteBrelta INTEGER, CodPessoaCliente INTEGER, CodTipoPessoaCliente INTEGER, "
        "CodSeqProc INTEGER, CodMateriaPedido INTEGER, CodInstancia VARCHAR(10), CodProbPerdaObj INTEGER, ValorInicialObj NUMERIC(18,2), "
        "ValorProvavelObj NUMERIC(18,2), ValorArbitradoObj NUMERIC(18,2), ValorFinalObj NUMERIC(18,2), CodDecisaoJudic INTEGER)",
        "CREATE TABLE Tarvon_MateriasPedidos (CodClienteBrelta INTEGER, CodMateriaPedido INTEGER, DescMateriaPedido VARCHAR(50))",
        "CREATE TABLE Tarvon_DecisoesJudiciais (CodClienteBrelta INTEGER, CodDecisaoJudic INTEGER, DescDecisaoJudic VARCHAR(50))",
        "CREATE TABLE Tarvon_ProcessosMovimentacoes (CodClienteBrelta INTEGER, CodPessoaCliente INTEGER, CodTipoPessoaCliente INTEGER, "
        "CodSeqProc INTEGER, DataMovimentProc TIMESTAMP, ValorMovimentProc NUMERIC(18,2), ObsMovimentProc VARCHAR(200), "
        "CodInstancia VARCHAR(10), CodTipoMoviment VARCHAR(10), CodDecisaoJudic INTEGER, Realizada INTEGER)",
        "CREATE TABLE Tarvon_TiposMovimentacoes (CodClienteBrelta INTEGER, CodTipoMoviment VARCHAR(10), DescTipoMoviment VARCHAR(50))",
    };
    // With no foreign keys between the tables, their order in the list does not matter.
    for (const char* t : tabelas) db.exec(QString::fromLatin1(t));
    if (postgres) {
        // The parameter f is declared although the body ignores it, because PostgreSQL finds a
        // function by its name and argument types. Quotes inside the body are doubled since the
        // body is itself a quoted string.
        db.exec("CREATE FUNCTION RetornaDataHora(d TIMESTAMP, f INTEGER) RETURNS VARCHAR LANGUAGE sql AS "
                  "'SELECT to_char(d, ''YYYY-MM-DD'')'");
        db.exec("CREATE FUNCTION RetornaDescSitPastaProcesso(s INTEGER) RETURNS VARCHAR LANGUAGE sql AS "
                  "'SELECT CASE WHEN s = 0 THEN ''Ativa'' ELSE ''Inativa'' END'");
        // A null status fails the comparison and falls to ELSE, giving 'Ativo'.
        db.exec("CREATE FUNCTION RetornaDescSitProcesso(s INTEGER) RETURNS VARCHAR LANGUAGE sql AS "
                  "'SELECT CASE WHEN s = 1 THEN ''ND'' ELSE ''Ativo'' END'");
    }
}

} // namespace lavrix::test
