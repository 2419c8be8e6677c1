/*
 * Describes each kind of link between two catalogues as data: the two lists to choose from, the
 * table and columns that hold the link, the statement that lists existing links, and the words of
 * the duplicate warning. The modes are built once, on the first lookup by name, and stay unchanged
 * afterwards. The batch mode is a copy of the sector mode with its sides exchanged. The message
 * functions take a mode or plain counts and only build text, so nothing here touches the database.
 */
#include "catalogues/rules/modosvinculo.h"
#include "platform/text/texthelpers.h"

#include <utility>
#include <vector>

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

using Marca = ModoVinculo::Marca;

// The catalogues the modes offer (active leaves unless said otherwise).
const char* const kMovimentacoes = "SELECT Codigo, Descricao, Codigo AS Valor FROM Rirod_CodMov "
                                   "WHERE Status = 'Ativo' AND Codigo NOT LIKE '%.' ORDER BY Codigo";
// Every catalogue statement gives the same three fields. Codigo and Descricao identify the item,
// and Valor is the key by which the link table refers to it; here that is the code itself.
const char* const kSetores = "SELECT Codigo, Descricao, Codigo AS Valor FROM Rirod_Setor "
                             "WHERE Ativo = 1 AND Codigo NOT LIKE '%.' ORDER BY Codigo";
// Here Codigo and Valor differ: the leaf test and the order use Cod_Causa_Pedir, while the link
// tables refer to Id_Causa_Pedir.
const char* const kCausasPedir = "SELECT Cod_Causa_Pedir AS Codigo, Descricao, Id_Causa_Pedir AS Valor FROM Rirod_Causa_Pedir "
                                 "WHERE Status = 1 AND Cod_Causa_Pedir NOT LIKE '%.' ORDER BY Cod_Causa_Pedir";
// No status condition here, so inactive objects are offered too. The object and decision mode has
// its own statement for that reason: it asks for Status = 1.
const char* const kObjetos = "SELECT Codigo, Descricao, Codigo AS Valor FROM Rirod_Objetos "
                             "WHERE Codigo NOT LIKE '%.' ORDER BY Codigo";
const char* const kTribunais = "SELECT Codigo, Descricao, Codigo AS Valor FROM Rirod_Tribunais "
                               "WHERE Codigo NOT LIKE '%.' ORDER BY Codigo";
// The :tipo value must be bound before the statement is opened. Both sides of the themes mode use
// this same text, so the bound value alone decides which subject type a list holds.
const char* const kTemas = "SELECT PT_Id AS Codigo, Nome AS Descricao, PT_Id AS Valor FROM Rirod_ParecerTemas "
                           "WHERE Ativo = 1 AND TipoAssunto = :tipo ORDER BY PT_Id";

// Builds the modes one block at a time. In each, chave, pai, campoId and the fields in colunas
// must be names that sqlLista returns, while colunaEsquerda, colunaDireita and colunaId must be
// real columns of tabela. Renaming an alias in a statement therefore means changing the matching
// field below it. Names must stay unique, because the lookup returns the first match.
std::vector<ModoVinculo> criaModos()
{
    std::vector<ModoVinculo> m;
    {
        ModoVinculo v;
        v.nome = s("Movimentacao_TipoServico");
        v.janela = s("Vínculo do Tipo de Serviço com a Movimentação");
        v.esquerda = {s("Tipo de Serviço"),
                      s("SELECT Codigo, Descricao, Codigo AS Valor FROM Rirod_Codigo "
                        "WHERE Ativo = 1 AND Codigo NOT LIKE '%.' ORDER BY Codigo")};
        v.direita = {s("Movimentação"), s(kMovimentacoes)};
        v.marca = Marca::Esquerda;
        v.tabela = s("Rirod_Mov_TipoServico");
        v.colunaEsquerda = s("cod_tiposervico");
        v.colunaDireita = s("cod_mov");
        v.sujeito = s("O serviço");
        v.ligacao = s("já está vinculado com o Tipo de Movimentação");
        // The inner joins leave out a link whose service type or movement code is gone from its
        // catalogue. The other modes use left joins and still list such links, with the
        // catalogue's fields null.
        v.sqlLista = s("SELECT MTS.MTS_id, MTS.cod_mov, MTS.cod_tiposervico, TS.Codigo AS TipoServico_Codigo, "
                       "TS.Descricao AS TipoServico_Descricao, CM.Descricao AS Mov_Descricao "
                       "FROM Rirod_Mov_TipoServico MTS "
                       "INNER JOIN Rirod_CodMov CM ON CM.Codigo = MTS.cod_mov "
                       "INNER JOIN Rirod_Codigo TS ON TS.Codigo = MTS.cod_tiposervico "
                       "ORDER BY TS.Codigo, MTS.MTS_id");
        // One field serves as both chave and pai, since the inner join guarantees that the service
        // type exists.
        v.chave = v.pai = s("TipoServico_Codigo");
        v.colunas = {{{s("TipoServico_Codigo"), s("Cod. Serviço"), 120},
                      {s("TipoServico_Descricao"), s("Tipo de Serviço"), 350},
                      {s("Mov_Descricao"), s("Movimentação"), 350}}};
        // The statement returns the key under its own column name, so colunaId and campoId are
        // equal. They differ only where the statement gives the key an alias.
        v.colunaId = v.campoId = s("MTS_id");
        m.push_back(v);
    }
    {
        ModoVinculo v;
        v.nome = s("Movimentacao_Decisao");
        v.janela = s("Vínculo movimentação e decisão");
        v.esquerda = {s("Movimentação"), s(kMovimentacoes)};
        // Decisions are not filtered here, so codes ending in a dot are offered as well, unlike in
        // the object and decision mode.
        v.direita = {s("Decisão"), s("SELECT Codigo, Descricao, Codigo AS Valor FROM Rirod_Decisoes ORDER BY Codigo")};
        v.marca = Marca::Esquerda;
        v.tabela = s("Rirod_Mov_Decisao");
        v.colunaEsquerda = s("cod_movimentacao");
        v.colunaDireita = s("cod_decisao");
        v.sujeito = s("A Decisão");
        v.ligacao = s("já está vinculada com a Movimentação");
        // The warning opens with the right item, to agree with the subject "A Decisão". With
        // codigosEntreAspas off, decision 7 "Procedente" is written as 7 - "Procedente".
        v.sujeitoDireita = true;
        v.codigosEntreAspas = false;
        v.sqlLista = s("SELECT MD.id_mov_decisao, MD.cod_movimentacao, MD.cod_decisao, CM.Codigo AS Mov_Codigo, "
                       "CM.Descricao AS Mov_Descricao, D.Descricao AS Decisao_Descricao "
                       "FROM Rirod_Mov_Decisao MD "
                       "LEFT JOIN Rirod_CodMov CM ON CM.Codigo = MD.cod_movimentacao "
                       "LEFT JOIN Rirod_Decisoes D ON D.Codigo = MD.cod_decisao "
                       "ORDER BY MD.cod_movimentacao, MD.id_mov_decisao");
        // chave is read from the link row and pai from the joined movement code, so pai is null
        // when the link points to a code that no longer exists.
        v.chave = s("cod_movimentacao");
        v.pai = s("Mov_Codigo");
        v.colunas = {{{s("cod_movimentacao"), s("Cod. Movimentação"), 150},
                      {s("Mov_Descricao"), s("Movimentação"), 350},
                      {s("Decisao_Descricao"), s("Decisão"), 350}}};
        v.colunaId = v.campoId = s("id_mov_decisao");
        m.push_back(v);
    }
    {
        ModoVinculo v;
        v.nome = s("Movimentacao_Setor");
        v.janela = s("Vínculo do Setor de Custo com a Movimentação");
        v.esquerda = {s("Setor de Custo"), s(kSetores)};
        v.direita = {s("Movimentação"), s(kMovimentacoes)};
        v.marca = Marca::Direita;
        v.tabela = s("Rirod_Mov_Setor");
        v.colunaEsquerda = s("cod_setor");
        v.colunaDireita = s("cod_movimentacao");
        v.sujeito = s("A Movimentação");
        v.ligacao = s("já está vinculada com o Setor de Custo");
        // The subject is the movement, which is the right list of this mode, so the warning must
        // name the right item first.
        v.sujeitoDireita = true;
        v.sqlLista = s("SELECT MS.id_mov_setor, MS.cod_setor, MS.cod_movimentacao, S.Descricao AS Setor_Descricao, "
                       "CM.Descricao AS Mov_Descricao "
                       "FROM Rirod_Mov_Setor MS "
                       "LEFT JOIN Rirod_CodMov CM ON CM.Codigo = MS.cod_movimentacao "
                       "LEFT JOIN Rirod_Setor S ON S.Codigo = MS.cod_setor "
                       "ORDER BY MS.cod_setor, MS.id_mov_setor");
        // Both fields come from the link's own column, so they are filled even when the sector is
        // missing from its catalogue.
        v.chave = v.pai = s("cod_setor");
        v.colunas = {{{s("cod_setor"), s("Cod. Setor"), 120},
                      {s("Setor_Descricao"), s("Setor de Custo"), 350},
                      {s("Mov_Descricao"), s("Movimentação"), 350}}};
        v.colunaId = v.campoId = s("id_mov_setor");
        m.push_back(v);
    }
    // The three claim-cause modes share the left list and the list's shape.
    auto causaPedir = [](const char* nome, const char* janela, const LadoVinculo& direita, const char* tabela,
                         const char* colunaDireita, const char* ligacao, const char* juncao, const char* descricao,
                         const char* titulo, const char* id) {
        // Only the right side, the link table and the wording vary between these modes; the left
        // side is fixed to the claim causes and their numeric key.
        ModoVinculo v;
        v.nome = s(nome);
        v.janela = s(janela);
        v.esquerda = {s("Causa de Pedir"), s(kCausasPedir)};
        v.direita = direita;
        v.marca = Marca::Esquerda;
        v.tabela = s(tabela);
        v.colunaEsquerda = s("Id_Causa_Pedir");
        v.colunaDireita = s(colunaDireita);
        v.sujeito = s("A Causa de  Pedir");
        v.ligacao = s(ligacao);
        // The markers take the link's key column (%1, used twice), the description column (%2),
        // the link table (%3) and the join (%4). The join text must give its table the alias X,
        // because the description is read as X.%2. Passing all four to one arg call fills them in
        // a single pass, so a value is not searched for markers again.
        v.sqlLista = s("SELECT A.%1, A.Id_Causa_Pedir, CP.Id_Causa_Pedir AS Ident_CausaPedir, CP.Cod_Causa_Pedir, "
                       "CP.Descricao AS CausaPedir_Descricao, X.%2 AS Vinculo_Descricao "
                       "FROM %3 A "
                       "LEFT JOIN Rirod_Causa_Pedir CP ON CP.Id_Causa_Pedir = A.Id_Causa_Pedir "
                       "%4 "
                       "ORDER BY CP.Cod_Causa_Pedir, A.%1")
                         .arg(s(id), s(descricao), s(tabela), s(juncao));
        // The link row's own identifier is the chave and the one found in the catalogue is the
        // pai; the second is null for a link without its claim cause. The screen column shows
        // neither, but the readable Cod_Causa_Pedir.
        v.chave = s("Id_Causa_Pedir");
        v.pai = s("Ident_CausaPedir");
        v.colunas = {{{s("Cod_Causa_Pedir"), s("Cod. Causa de Pedir"), 120},
                      {s("CausaPedir_Descricao"), s("Causa de Pedir"), 350},
                      {s("Vinculo_Descricao"), s(titulo), 350}}};
        v.colunaId = v.campoId = s(id);
        return v;
    };
    // With these arguments the list selects A.Id_CausaPedir_Objeto_Assoc and X.Descricao from
    // Rirod_CausaPedir_Objeto_Assoc. The object is linked by its code, so the join compares
    // X.Codigo with A.Cod_Objeto.
    m.push_back(causaPedir("CausaPedir_Objeto", "Vínculo Causa de Pedir e Objeto", {s("Objeto"), s(kObjetos)},
                           "Rirod_CausaPedir_Objeto_Assoc", "Cod_Objeto", "já está vinculada com o Objeto",
                           "LEFT JOIN Rirod_Objetos X ON X.Codigo = A.Cod_Objeto", "Descricao", "Objeto",
                           "Id_CausaPedir_Objeto_Assoc"));
    m.push_back(causaPedir("CausaPedir_SetorCusto", "Vinculo Causa de Pedir e Setor de Custo",
                           {s("Setor de Custo"), s(kSetores)}, "Rirod_CausaPedir_Setor_Assoc", "Cod_Setor",
                           "já está vinculada com o Setor", "LEFT JOIN Rirod_Setor X ON X.Codigo = A.Cod_Setor",
                           "Descricao", "Setor de Custo", "Id_CausaPedir_Setor_Assoc"));
    // Both sides of this link are numeric identifiers, so the right list gives Id_Causa_Real as
    // Valor and the join compares that column instead of the code.
    m.push_back(causaPedir("CausaPedir_CausaReal", "Vínculo Causa de Pedir e Causa Real",
                           {s("Causa Real"),
                            s("SELECT Cod_Causa_Real AS Codigo, Descricao, Id_Causa_Real AS Valor FROM Rirod_Causa_Real "
                              "WHERE Status = 1 AND Cod_Causa_Real NOT LIKE '%.' ORDER BY Cod_Causa_Real")},
                           "Rirod_CausaPedir_CausaReal_Assoc", "Id_Causa_Real", "já está vinculada com a Causa Real",
                           "LEFT JOIN Rirod_Causa_Real X ON X.Id_Causa_Real = A.Id_Causa_Real", "Descricao",
                           "Causa Real", "Id_CausaReal_Assoc"));
    {
        ModoVinculo v;
        v.nome = s("Objeto_Decisao");
        v.janela = s("Vínculo da Objeto com Decisão");
        v.esquerda = {s("Objeto"), s("SELECT Codigo, Descricao, Codigo AS Valor FROM Rirod_Objetos "
                                     "WHERE Status = 1 AND Codigo NOT LIKE '%.' ORDER BY Codigo")};
        v.direita = {s("Decisão"), s("SELECT Codigo, Descricao, Codigo AS Valor FROM Rirod_Decisoes "
                                     "WHERE Codigo NOT LIKE '%.' ORDER BY Codigo")};
        // The same table name stands in the FROM of sqlLista below; the two must change together,
        // or links would be written to one table and listed from another.
        v.tabela = s("Rirod_Objeto_Deicsao_Assoc");
        v.colunaEsquerda = s("Cod_Objeto");
        v.colunaDireita = s("Cod_Decisao");
        v.sujeito = s("O Objeto");
        v.ligacao = s("já está vinculado com a Decisão");
        v.sqlLista = s("SELECT A.Id_Objeto_Decisao, A.Cod_Objeto AS Objeto_Codigo, O.Codigo AS Codigo_Objeto, "
                       "O.Descricao AS Objeto_Descricao, D.Descricao AS Decisao_Descricao "
                       "FROM Rirod_Objeto_Deicsao_Assoc A "
                       "LEFT JOIN Rirod_Objetos O ON O.Codigo = A.Cod_Objeto "
                       "LEFT JOIN Rirod_Decisoes D ON D.Codigo = A.Cod_Decisao "
                       "ORDER BY A.Cod_Objeto, A.Id_Objeto_Decisao");
        // The names are close but the sources are not: Objeto_Codigo is the code stored in the
        // link, Codigo_Objeto the one found in the object catalogue.
        v.chave = s("Objeto_Codigo");
        v.pai = s("Codigo_Objeto");
        v.colunas = {{{s("Objeto_Codigo"), s("Cod. Objeto"), 120},
                      {s("Objeto_Descricao"), s("Objeto"), 350},
                      {s("Decisao_Descricao"), s("Decisão"), 350}}};
        v.colunaId = v.campoId = s("Id_Objeto_Decisao");
        m.push_back(v);
    }
    {
        ModoVinculo v;
        v.nome = s("Objeto_TipoObjeto");
        v.janela = s("Vínculo Objeto com Tipo de Objeto");
        v.esquerda = {s("Objeto"), s(kObjetos)};
        // This catalogue calls its text Nome, so the alias supplies the Descricao field that the
        // other lists have.
        v.direita = {s("Tipo de Objeto"), s("SELECT Codigo, Nome AS Descricao, Codigo AS Valor FROM Rirod_Tipo_Objeto "
                                            "WHERE Codigo NOT LIKE '%.' ORDER BY Codigo")};
        v.tabela = s("Rirod_Objeto_TipoObj");
        v.colunaEsquerda = s("cod_objeto");
        v.colunaDireita = s("cod_tipoobjeto");
        v.sujeito = s("O Objeto");
        v.ligacao = s("já está vinculado com o Tipo de Objeto");
        // The link's own code is renamed vCod_Objeto because Cod_Objeto is taken by the joined
        // object's code; without the prefix the two result fields would have the same name apart
        // from letter case.
        v.sqlLista = s("SELECT A.id, A.cod_objeto AS vCod_Objeto, O.Codigo AS Cod_Objeto, O.Descricao AS Objeto_Descricao, "
                       "T.Nome AS TipoObjeto_Nome "
                       "FROM Rirod_Objeto_TipoObj A "
                       "LEFT JOIN Rirod_Objetos O ON O.Codigo = A.cod_objeto "
                       "LEFT JOIN Rirod_Tipo_Objeto T ON T.Codigo = A.cod_tipoobjeto "
                       "ORDER BY A.cod_objeto, A.id");
        v.chave = s("vCod_Objeto");
        v.pai = s("Cod_Objeto");
        v.colunas = {{{s("vCod_Objeto"), s("Cod. Objeto"), 120},
                      {s("Objeto_Descricao"), s("Objeto"), 350},
                      {s("TipoObjeto_Nome"), s("Tipo de Objeto"), 350}}};
        v.colunaId = v.campoId = s("id");
        m.push_back(v);
    }
    {
        ModoVinculo v;
        v.nome = s("SetorCusto_TipoProcesso");
        v.janela = s("Vínculo do Setor de Custo com o Tipo de Processo");
        v.esquerda = {s("Setor de Custo"), s(kSetores)};
        // The sides are keyed differently: the process type by its Id_TipoProcesso, the cost
        // sector by its code. The joins in sqlLista follow the same split.
        v.direita = {s("Tipo de Processo"), s("SELECT Codigo, Descricao, Id_TipoProcesso AS Valor FROM Rirod_TipoP "
                                              "WHERE Codigo NOT LIKE '%.' ORDER BY Codigo")};
        v.marca = Marca::Direita;
        v.tabela = s("Rirod_TipoProc_SetorCusto_Assoc");
        v.colunaEsquerda = s("Codigo_Setor");
        v.colunaDireita = s("Id_TipoProcesso");
        v.sujeito = s("O Tipo de Processo");
        v.ligacao = s("já está vinculado com o Setor de Custo");
        v.sujeitoDireita = true;
        // Rows come in the order of the link's key alone, so the links of one sector need not
        // stand next to each other as they do in the sector and movement mode.
        v.sqlLista = s("SELECT A.Id_TipoP_SetorCusto, A.Codigo_Setor, S.Codigo AS Cod_SetorCusto, "
                       "S.Descricao AS Setor_Descricao, TP.Descricao AS TipoProcesso_Descricao "
                       "FROM Rirod_TipoProc_SetorCusto_Assoc A "
                       "LEFT JOIN Rirod_TipoP TP ON TP.Id_TipoProcesso = A.Id_TipoProcesso "
                       "LEFT JOIN Rirod_Setor S ON S.Codigo = A.Codigo_Setor "
                       "ORDER BY A.Id_TipoP_SetorCusto");
        v.chave = s("Codigo_Setor");
        v.pai = s("Cod_SetorCusto");
        v.colunas = {{{s("Codigo_Setor"), s("Cod. Setor"), 120},
                      {s("Setor_Descricao"), s("Setor de Custo"), 350},
                      {s("TipoProcesso_Descricao"), s("Tipo de Processo"), 350}}};
        v.colunaId = v.campoId = s("Id_TipoP_SetorCusto");
        m.push_back(v);
    }
    // The three court modes share the left list and the list's shape.
    auto tribunal = [](const char* nome, const char* janela, const LadoVinculo& direita, const char* tabela,
                       const char* colunaDireita, const char* ligacao, const char* selecao, const char* juncao,
                       const char* chave, const char* titulo, int larguraTribunal, int larguraItem) {
        // The arguments carry what differs between the court modes, including the widths of the
        // last two columns, because a state needs far less room than a description.
        ModoVinculo v;
        v.nome = s(nome);
        v.janela = s(janela);
        v.esquerda = {s("Tribunais"), s(kTribunais)};
        v.direita = direita;
        v.marca = Marca::Esquerda;
        v.tabela = s(tabela);
        v.colunaEsquerda = s("Cod_Tribunal");
        v.colunaDireita = s(colunaDireita);
        v.sujeito = s("O Tribunal");
        v.ligacao = s(ligacao);
        // The markers take the alias for the link's court code (%1), the expression to show for
        // the linked item (%2), the link table (%3) and its join (%4). Here %2 is a whole
        // expression with its own table alias, unlike the claim-cause statement, so a mode may
        // show a column of the link itself and leave the join empty.
        v.sqlLista = s("SELECT A.Id, A.Cod_Tribunal AS %1, T.Codigo AS Cod_Tribunal, T.Descricao AS Tribunal_Descricao, "
                       "%2 AS Vinculo_Descricao "
                       "FROM %3 A "
                       "LEFT JOIN Rirod_Tribunais T ON T.Codigo = A.Cod_Tribunal "
                       "%4 "
                       "ORDER BY A.Cod_Tribunal, A.Id")
                         .arg(s(chave), s(selecao), s(tabela), s(juncao));
        // The alias must not be Cod_Tribunal, since the statement already gives that name to the
        // code found in the courts catalogue, which serves as pai.
        v.chave = s(chave);
        v.pai = s("Cod_Tribunal");
        v.colunas = {{{s(chave), s("Cod. Tribunal"), 120},
                      {s("Tribunal_Descricao"), s("Tribunal"), larguraTribunal},
                      {s("Vinculo_Descricao"), s(titulo), larguraItem}}};
        v.colunaId = v.campoId = s("Id");
        return v;
    };
    // For this mode the list shows TV.Descricao, so the join has to define the alias TV. The
    // link's court code appears as vCod_Tribunal.
    m.push_back(tribunal("Tribunal_TipoVara", "Vínculo Tribunais com Tipos de Vara",
                         {s("Tipos de Vara"), s("SELECT Codigo, Descricao, Codigo AS Valor FROM Rirod_TipoVara ORDER BY Codigo")},
                         "Rirod_Tribunais_TipoVara", "Cod_TipoVara", "já está vinculado com o Tipo de Vara", "TV.Descricao",
                         "LEFT JOIN Rirod_TipoVara TV ON TV.Codigo = A.Cod_TipoVara", "vCod_Tribunal", "Tipo Vara", 350, 350));
    {
        // A state has no catalogue of its own: the choices are the distinct UF values of
        // Rirod_Capitais, and the list shows A.UF straight from the link, with an empty join.
        ModoVinculo v = tribunal("Tribunal_UF", "Vínculo Tribunais com UF",
                                 {s("UF"),
                                  s("SELECT DISTINCT UF AS Codigo, UF AS Descricao, UF AS Valor FROM Rirod_Capitais "
                                    "WHERE UF IS NOT NULL AND UF <> '' ORDER BY 1"),
                                  true},
                                 "Rirod_Tribunais_UF", "UF", "já está vinculado com a UF", "A.UF", "", "cCod_Tribunal",
                                 "UF", 325, 80);
        // Code and description are both the UF, so the warning names the state once, as "SP",
        // instead of "SP" - "SP".
        v.segundoSoCodigo = true;
        m.push_back(v);
    }
    m.push_back(tribunal("Tribunal_SetorCusto", "Vínculo Tribunais com Setor de Custo", {s("Setor de Custo"), s(kSetores)},
                         "Rirod_Tribunais_Setor", "Cod_Setor", "já está vinculado com o Setor", "S.Descricao",
                         "LEFT JOIN Rirod_Setor S ON S.Codigo = A.Cod_Setor", "sCod_Tribunal", "Setor de Custo", 350, 350));
    {
        ModoVinculo v;
        v.nome = s("Arquivos_Unidade");
        v.janela = s("Vínculo unidade e setor de custo");
        v.esquerda = {s("Unidade"), s("SELECT Codigo, Descricao, PU_ID AS Valor FROM Rirod_Unidade "
                                      "WHERE inativo = 0 ORDER BY Descricao")};
        // Sectors are linked by Id here and groups are offered too, so the shared sector
        // statement, which gives the code and keeps only leaves, would not fit.
        v.direita = {s("Setor"), s("SELECT Codigo, Descricao, Id AS Valor FROM Rirod_Setor WHERE Ativo = 1 ORDER BY Codigo"),
                     false, true};
        v.marca = Marca::Esquerda;
        v.usaChaveOrigem = true;
        v.tabela = s("Rirod_Unidade_Setor_Assoc");
        v.colunaEsquerda = s("Id_Unidade");
        v.colunaDireita = s("Id_Setor");
        v.sujeito = s("A Unidade");
        v.ligacao = s("já está vinculada com o Setor");
        // The joins compare the numeric keys PU_ID and Id, which are the Valor fields of the two
        // lists above. Rows are ordered by the sector's description, so the links of one unit may
        // be spread over the list.
        v.sqlLista = s("SELECT A.Id_Unidade_Setor_Assoc AS USA_Unidade_Setor_Asssoc, A.Id_Unidade AS USA_Unidade, "
                       "U.PU_ID AS UNIDADE_ID, U.Codigo AS Unidade_Codigo, U.Descricao AS Unidade_Descricao, "
                       "S.Descricao AS Setor_Descricao "
                       "FROM Rirod_Unidade_Setor_Assoc A "
                       "LEFT JOIN Rirod_Unidade U ON U.PU_ID = A.Id_Unidade "
                       "LEFT JOIN Rirod_Setor S ON S.Id = A.Id_Setor "
                       "ORDER BY S.Descricao, A.Id_Unidade_Setor_Assoc");
        v.chave = s("USA_Unidade");
        v.pai = s("UNIDADE_ID");
        v.colunas = {{{s("Unidade_Codigo"), s("Cod. Unidade"), 150},
                      {s("Unidade_Descricao"), s("Unidade"), 350},
                      {s("Setor_Descricao"), s("Setor"), 350}}};
        // The key is Id_Unidade_Setor_Assoc in the table, but the statement returns it under an
        // alias. Use colunaId in a statement on the table and campoId to read the key from the
        // list.
        v.colunaId = s("Id_Unidade_Setor_Assoc");
        v.campoId = s("USA_Unidade_Setor_Asssoc");
        v.auditoria = s("TQrySetorCusto");
        m.push_back(v);
    }
    {
        ModoVinculo v;
        v.nome = s("Arquivos_ParecerTemas");
        v.janela = s("Vínculo de Temas");
        // Both sides come from the same themes table; what sets them apart is the subject type
        // bound to each list and the column, parent or child, that the link stores it in.
        v.esquerda = {s("Tema"), s(kTemas)};
        v.direita = {s("Vínculo"), s(kTemas)};
        v.marca = Marca::Esquerda;
        v.usaChaveOrigem = true;
        v.usaTipoAssunto = true;
        v.tabela = s("Rirod_ParecerTemasAssoc");
        v.colunaEsquerda = s("PTA_IdPai");
        v.colunaDireita = s("PTA_IdFilho");
        v.sujeito = s("O Tema");
        v.ligacao = s("já está vinculado com o registro");
        v.codigosEntreAspas = false;
        // The themes table is joined twice, as P for the parent and F for the child. A link whose
        // child is gone is still listed, with Filho_Nome null.
        v.sqlLista = s("SELECT A.PTA_Id, A.PTA_IdPai AS PAA_Tema, P.PT_Id AS CodigoTema, P.Nome AS Tema_Nome, "
                       "F.Nome AS Filho_Nome "
                       "FROM Rirod_ParecerTemasAssoc A "
                       "LEFT JOIN Rirod_ParecerTemas P ON P.PT_Id = A.PTA_IdPai "
                       "LEFT JOIN Rirod_ParecerTemas F ON F.PT_Id = A.PTA_IdFilho "
                       "ORDER BY P.Nome, A.PTA_Id");
        v.chave = s("PAA_Tema");
        v.pai = s("CodigoTema");
        v.colunas = {{{s("CodigoTema"), s("Cod. Vínculo"), 150},
                      {s("Tema_Nome"), s("Tema"), 350},
                      {s("Filho_Nome"), s("Vínculo Tema"), 350}}};
        v.colunaId = v.campoId = s("PTA_Id");
        v.auditoria = s("TQryTemaVinculo");
        m.push_back(v);
    }
    return m;
}

// Writes one item for the duplicate warning. With code 1.2 and description Sentença the result is
// "1.2" - "Sentença", or 1.2 - "Sentença" when the mode leaves codes bare. With soCodigo only the
// code is given, quoted whatever the mode says.
QString item(const ModoVinculo& modo, const QString& codigo, const QString& descricao, bool soCodigo)
{
    const QString aspas = QStringLiteral("\"");
    if (soCodigo) return aspas + codigo + aspas;
    const QString c = modo.codigosEntreAspas ? aspas + codigo + aspas : codigo;
    return c + QStringLiteral(" - ") + aspas + descricao + aspas;
}

} // namespace

// The name must match exactly, letter case included; an unknown name gives a null pointer. The
// vector is const and lives until the program ends, so a returned pointer stays valid. The batch
// mode is not in the vector and cannot be found here.
const ModoVinculo* ModoVinculoPorNome(const QString& nome)
{
    static const std::vector<ModoVinculo> modos = criaModos();
    for (const ModoVinculo& m : modos)
        if (m.nome == nome) return &m;
    return nullptr;
}

const ModoVinculo& ModoMovimentacaoSetorEmLote()
{
    // The sector mode's link table and list, read the other way round.
    static const ModoVinculo modo = [] {
        // The lookup result is used without a null test, so criaModos must keep a mode with
        // exactly this name. The copy leaves the original mode as it was.
        ModoVinculo v = *ModoVinculoPorNome(s("Movimentacao_Setor"));
        v.nome = s("Movimentacao_Setor_Lote");
        v.janela = s("Vinculo movimentação e setor de custo");
        // Lists and columns have to be exchanged together. Afterwards the left list holds
        // movements and goes with cod_movimentacao, the right one holds sectors and goes with
        // cod_setor; exchanging only one pair would store codes in the wrong column.
        std::swap(v.esquerda, v.direita);
        std::swap(v.colunaEsquerda, v.colunaDireita);
        // The captions are set after the exchange because each travels with its list; set earlier,
        // they would end up on the opposite sides.
        v.esquerda.rotulo = s("Movimentação :");
        v.direita.rotulo = s("Setor de Custo : ");
        v.marca = Marca::Nenhuma;
        // Index 1 is the column showing Setor_Descricao. The columns keep the sector mode's order,
        // since the list statement was not exchanged.
        v.colunas[1].titulo = s("Setor");
        v.pulaExistentes = true;
        v.mensagemSucesso = s("Registro inserido com sucesso!");
        return v;
    }();
    return modo;
}

// Steps one level down the subject types: 1 gives 2 and 4 gives 5. Type 5 and every value outside
// 1 to 4 give 0, meaning there is no level below.
int TipoAssuntoAbaixo(int tipo) { return tipo >= 1 && tipo <= 4 ? tipo + 1 : 0; }

// Joins subject, first item, link phrase and second item with single spaces, and ends with a
// space. For service 10 "Consulta" and movement 1.2 "Sentença" the text is: O serviço "10" -
// "Consulta" já está vinculado com o Tipo de Movimentação "1.2" - "Sentença".
QString AvisoDuplicado(const ModoVinculo& modo, const QString& codigoEsq, const QString& descEsq,
                       const QString& codigoDir, const QString& descDir)
{
    const bool direitaPrimeiro = modo.sujeitoDireita;
    const QString primeiro = direitaPrimeiro ? item(modo, codigoDir, descDir, false) : item(modo, codigoEsq, descEsq, false);
    // The code-only form is used just when the right item comes second; a mode that starts with
    // the right item always gets both items in full.
    const QString segundo = direitaPrimeiro ? item(modo, codigoEsq, descEsq, false)
                                            : item(modo, codigoDir, descDir, modo.segundoSoCodigo);
    return modo.sujeito + QLatin1Char(' ') + primeiro + QLatin1Char(' ') + modo.ligacao + QLatin1Char(' ') + segundo +
           QLatin1Char(' ');
}

// Each arg call fills the lowest marker still open, so the calls must keep the order inserted,
// existing, refused. Counts of 3, 2 and 0 fill %1, %2 and %3 in turn.
QString MensagemContagemVinculos(int inseridos, int existentes, int recusados)
{
    return s("Gravação concluída com pendências.\nRegistros inseridos: %1\nJá vinculados (não inseridos): %2\n"
             "Recusados pelo banco de dados: %3")
        .arg(inseridos)
        .arg(existentes)
        .arg(recusados);
}

QString MensagemNadaMarcado()
{
    return s("Nenhum vínculo foi gravado: marque ao menos um item em cada lista.");
}

} // namespace lavrix::catalogues
