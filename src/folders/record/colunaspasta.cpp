/*
 * Defines the stored and display fields of the folder record from constant name tables, in passes
 * whose order matters. Columns that need a type, a memo flag or a tag are added first; the
 * catch-all pass then adds the remaining names of kColunasRegistroPasta as Unknown. Labels go on
 * once the fields exist, and the registries' display columns come last, skipping names already
 * taken. A new table column therefore needs an entry in the full list, plus one in a typed list
 * when Unknown is not enough.
 */
#include "folders/record/colunaspasta.h"

#include "core/routines/concorrencia.h"
#include "folders/data/consultaregistropasta.h"

namespace lavrix::folders {

using db::ColumnType;
using db::Field;

namespace {

// Every column of Rirod_Pastas, spelt as the data model spells them (the
// fields keep this spelling whatever the engine reports).
const char* const kColunasRegistroPasta[] = {
    "id_pasta", "Codigo_Comp", "Codigo", "Numero", "Cliente", "Descricao", "Setor", "Unidade", "NumPrc1", "NumPrc2",
    "NumPrc3", "NumPrc4", "NumPrc1_Sonumeros", "IDForm", "Dt_Cad", "Advogado", "Filer", "Obs", "Status", "Local",
    "Cad_Por", "Comarca", "UF", "Instancia", "Tribunal", "StatusPrc", "DataPrazo", "Psucesso", "ValorCausa",
    "ValorPCausa", "OutraParte", "Volumes", "GeraFt", "GeraDb", "GeraPz", "Escritorio", "Dt_distr_1", "Dt_distr_2",
    "Dt_distr_3", "Tribunal_1", "Tribunal_2", "Tribunal_3", "Dt_Saida", "Dtv_Num_1", "Dtv_Num_2", "Dtv_Num_3",
    "Dtv_ChecaP_1", "Dtv_ChecaP_2", "Dtv_ChecaP_3", "Dt_UltCheck", "Moeda", "TipoP", "FaseP", "PRConta", "ValorCond",
    "ValorFinal", "Juiz", "TipoDemanda", "Contrato", "Moeda_Correcao", "ADV_OUTRAPARTE", "Planta", "Varas",
    "Varas_1", "Varas_2", "Varas_3", "Cod_Migra", "Rito", "Dt_CalcArbitrado", "Dt_CalcPrevisto", "Litis",
    "RefCliente", "esfera", "Dt_Distr_4", "Tribunal_4", "Varas_4", "NumProto_4", "NumProto_3", "Status_Arquivo",
    "VolumePasta", "OutraParte_Tab", "AdvogadoSocio", "Config1", "Config2", "Config3", "Documento", "Estrategia",
    "InfComplementares", "codigo_formato", "valor_formato_1", "valor_formato_2", "valor_formato_3",
    "valor_formato_4", "valor_formato_5", "valor_formato_6", "valor_formato_7", "valor_formato_8", "valor_formato_9",
    "valor_formato_10", "valor_formato_11", "valor_formato_12", "valor_formato_13", "valor_formato_14",
    "valor_formato_15", "tributo", "polo", "Dt_RefValor", "vedado_substabelecimento", "cod_varas", "num_varas",
    "cod_varas_1", "num_varas_1", "cod_varas_2", "num_varas_2", "cod_varas_3", "num_varas_3", "cod_varas_4",
    "num_varas_4", "status_emprestimo", "ativopassivo", "sintese_processo", "objeto_desc", "naocobra",
    "litisconsorcio", "emprestada", "sinistro", "estipulante", "risco1", "risco2", "Anotacao_relatorio",
    "pasta_confidencial", "advcorresp", "TipoCaso", "Cod_Regra", "PrcDigital", "PrcEstrategico", "user_update",
    "date_update", "Cod_ParteEnvolvida", "ParteContraria", "ValorInestimavel", "Id_PrioridadeProc", "Id_Hierarquia",
    "P_ID_CLP_ID", "TipoValorObj", "AnotacaoRelatorioHtml", "PA_Workflowstatus", "PA_WSub_Descricao",
    "PA_Work_datalimite", "UsaPluvo", "data_nova_distribuicao", "ContratoWendal", "DataVencimentoWendal",
    "chaveSync", "UltSincronia", "Prf_Id", "TFD_Id", "PA_DT_INSERIDO", "DtHoraAtualizacaoReg"
};

// Columns of Rirod_Pastas that the folder screen never writes.
const char* const kSomenteLeituraPasta[] = {"PA_Workflowstatus", "PA_WSub_Descricao", "PA_Work_datalimite",
                                       "UsaPluvo",          "data_nova_distribuicao", "ContratoWendal",
                                       "DataVencimentoWendal", "chaveSync",   "UltSincronia",
                                       "PA_DT_INSERIDO",    "Prf_Id",            "TFD_Id"};

// Pairs a column name with the label shown for it. The names are read as Latin-1 and the labels as
// UTF-8, because the labels carry accents.
struct RotuloColunaPasta {
    const char* campo;
    const char* rotulo;
};
// Labels are matched by column name, so the order of the entries has no effect. Each campo must be
// spelt as in kColunasRegistroPasta: a name that findField does not find is added as a new Unknown
// field instead of labelling the intended one. A column without an entry gets no label here.
const RotuloColunaPasta kRotulosPasta[] = {
    {"Codigo", "Código Pasta"}, {"Numero", "Número Pasta"}, {"Codigo_Comp", "Código Pasta Completo"},
    {"Dt_Cad", "Data de Cadastro"}, {"Cliente", "Código do Cliente"}, {"Descricao", "Descrição da pasta"},
    {"Advogado", "Código Advogado"}, {"Obs", "Observação"}, {"Cad_Por", "Cadastrado Por"},
    {"Instancia", "Instância"}, {"Tribunal", "Código Tribunal"}, {"StatusPrc", "Status Prc"},
    {"NumPrc1", "Número do Processo 1"}, {"NumPrc2", "Número do Processo 2"}, {"NumPrc3", "Número do Processo 3"},
    {"DataPrazo", "Data Prazo"}, {"Psucesso", "Código Possibilidade de Perda"}, {"ValorCausa", "Valor Causa"},
    {"ValorPCausa", "Valor P.Causa"}, {"OutraParte", "Outra Parte"}, {"Setor", "Código Setor"},
    {"GeraFt", "Gera Ft"}, {"GeraDb", "Gera Db"}, {"GeraPz", "Gera Pz"}, {"Escritorio", "Correspondente"},
    {"Dt_distr_1", "Data distribuição 1"}, {"Dt_distr_2", "Data distribuição 2"},
    {"Dt_distr_3", "Data distribuição 3"}, {"Tribunal_1", "Tribunal 1"}, {"Tribunal_2", "Tribunal 2"},
    {"Tribunal_3", "Tribunal 3"}, {"Dt_Saida", "Data Fechamento da Pasta"}, {"TipoP", "Código Tipo do Projeto"},
    {"FaseP", "Fase Projeto"}, {"PRConta", "Código Conta Ident"}, {"ValorCond", "Valor arbitrado"},
    {"ValorFinal", "Valor final"}, {"TipoDemanda", "Status do cliente"}, {"Moeda_Correcao", "Moeda Correção"},
    {"ADV_OUTRAPARTE", "Outra Parte Advogado"}, {"Varas_1", "Vara 1"}, {"Varas_2", "Vara 2"},
    {"Varas_3", "Vara 3"}, {"Cod_Migra", "Código Migração"}, {"Dt_CalcArbitrado", "Dt.Calc.Arbitrado"},
    {"Dt_CalcPrevisto", "Dt.Calc.Previsto"}, {"RefCliente", "Ref.Cliente"}, {"esfera", "Esfera"},
    {"Status_Arquivo", "Status Arquivo"}, {"VolumePasta", "Volume Pasta"}, {"AdvogadoSocio", "Advogado Sócio"},
    {"Config1", "Config 1"}, {"Config2", "Config 2"}, {"Config3", "Config 3"}, {"Estrategia", "Estratégia"},
    {"InfComplementares", "Inf.Complementares"}, {"codigo_formato", "Código Formato"}, {"tributo", "Tributo"},
    {"polo", "Pólo"}, {"Dt_RefValor", "Dt.Ref.Valor"}, {"ativopassivo", "Ativo Passivo"},
    {"naocobra", "Não Cobrar"}, {"litisconsorcio", "Litisconsórcio "}, {"emprestada", "Emprestada"},
    {"Anotacao_relatorio", "Anotacão Relatório"}, {"pasta_confidencial", "Pasta Confidencial"},
    {"TipoCaso", "Tipo Caso"}, {"Cod_Regra", "Código Regra Vigilo"}, {"PrcDigital", "Processo Digital"},
    {"PrcEstrategico", "Processo Estratrégico"}, {"ParteContraria", "Parte Contraria"},
    {"ValorInestimavel", "Valor Inestimável"}, {"Id_PrioridadeProc", "Cód.Nível Prioridade Processo"},
    {"Id_Hierarquia", "Cód.Hierarquia"}, {"P_ID_CLP_ID", "Código Classificação Processo"},
    {"id_pasta", "ID Pasta"}, {"UsaPluvo", "Usa Vigilo"}, {"ContratoWendal", "Contrato Wendal"},
    {"UltSincronia", "Ult.Sincronia ( Lavsync )"}, {"NumPrc1_Sonumeros", "Número Processo ( Só números )"},
};

// Columns typed as Boolean. UsaPluvo is also in kSomenteLeituraPasta, so it gets its type from
// this list and is taken out of updates by the other.
const char* const kLogicosPasta[] = {"Litis",     "vedado_substabelecimento", "naocobra",         "emprestada",
                                "pasta_confidencial", "PrcDigital",     "PrcEstrategico",   "ValorInestimavel",
                                "UsaPluvo"};
// Long texts, added as Text fields with the memo mark. Obs and OutraParte are also the sources of
// the one-line fields that CamposDerivadosPasta computes.
const char* const kMemorandosPasta[] = {"Obs",          "OutraParte",     "Juiz",        "ADV_OUTRAPARTE",
                                   "Estrategia",   "InfComplementares", "sintese_processo", "objeto_desc",
                                   "litisconsorcio", "Anotacao_relatorio", "AnotacaoRelatorioHtml"};
// Columns typed as Numeric. ValorCausa, ValorPCausa and ValorCond are the amounts that
// CamposDerivadosPasta corrects by the folder's index.
const char* const kValoresPasta[] = {"ValorCausa", "ValorPCausa", "ValorCond", "ValorFinal", "risco1", "risco2"};

} // namespace

// Expects a record set that does not have these columns yet, because the first three passes add
// their fields without looking for an existing one. That works among themselves since the three
// lists share no name; a column moved between them must be taken out of its old list.
void defineColunasPasta(db::RecordSet& rs)
{
    for (const char* n : kLogicosPasta) rs.addField(QString::fromLatin1(n), ColumnType::Boolean);
    for (const char* n : kMemorandosPasta) rs.addField(QString::fromLatin1(n), ColumnType::Text).setMemo();
    for (const char* n : kValoresPasta) rs.addField(QString::fromLatin1(n), ColumnType::Numeric);
    // Looks for the field before adding it, so a type already given is kept. UsaPluvo is found as
    // Boolean and only leaves the updates, while PA_Workflowstatus is not found and is first added
    // as Unknown. In both cases the column can be read but is not written.
    for (const char* n : kSomenteLeituraPasta) {
        Field* f = rs.findField(QString::fromLatin1(n));
        (f ? *f : rs.addField(QString::fromLatin1(n), ColumnType::Unknown)).setInUpdate(false);
    }
    // The database numbers the key, so it is marked here, before the catch-all pass would add it
    // as a plain Unknown column.
    rs.addField(QStringLiteral("id_pasta"), ColumnType::Integer).setAutoIncrement();
    // Stamps that another user's save changes are not compared.
    for (const char* n : {"Cad_Por", "DtHoraAtualizacaoReg"})
        rs.addField(QString::fromLatin1(n), ColumnType::Unknown).setTag(core::TagNaoComparar);
    // Carries the same tag as the two columns above but needs a type of its own, hence the
    // separate line.
    rs.addField(QStringLiteral("DataPrazo"), ColumnType::DateTime).setTag(core::TagNaoComparar);
    // Adds only what the passes above left out: Codigo_Comp has no field yet and becomes Unknown,
    // while ValorCausa is found and stays Numeric. Run earlier, this loop would take the names
    // before their types, tags and memo marks were set.
    for (const char* n : kColunasRegistroPasta)
        if (!rs.findField(QString::fromLatin1(n))) rs.addField(QString::fromLatin1(n), ColumnType::Unknown);
    for (const RotuloColunaPasta& r : kRotulosPasta) {
        // The fields normally exist by now, so this finds them and the label changes neither type
        // nor update flag.
        Field* f = rs.findField(QString::fromLatin1(r.campo));
        Field& campo = f ? *f : rs.addField(QString::fromLatin1(r.campo), ColumnType::Unknown);
        campo.setDisplayLabel(QString::fromUtf8(r.rotulo));
    }
    // Display columns of the registries and the second copy of the key.
    for (const dados::ColunaExibidaPasta& c : dados::colunasExibidasPasta())
        if (!rs.findField(c.nome)) rs.addField(c.nome, c.tipo).setInUpdate(false);
    // Neither name is a column in kColunasRegistroPasta, so both are kept out of the updates
    // written to the table.
    for (const char* n : {"CodigoM", "Varas_Ext"}) rs.addField(QString::fromLatin1(n), ColumnType::Text).setInUpdate(false);
}

} // namespace lavrix::folders
