/*
 * Keeps the fixed import layout as constant tables and answers lookups over them by field name,
 * key or group. One table feeds both the header and the map of target columns, so the order and
 * spelling of the two cannot drift apart. A caller goes from a field name to its association key,
 * and from that key to the registry whose codes and names it can be matched against. A group leads
 * to its name prefix, its fields and its staging table. The lists are built on first use in
 * function-local statics, which C++ initialises once even with several threads, and are only read
 * afterwards.
 */
#include "case_intake/rules/layoutfixo.h"

#include "platform/db/sqltext.h"

#include <QHash>

namespace lavrix::case_intake {

namespace {

// Decodes as UTF-8 because some literals carry accents, such as "Distribuição"; a Latin-1
// conversion would garble them.
QString lf(const char* t) { return QString::fromUtf8(t); }

// Keeps the order of the literals and does not check them against kMapaLayout, so a misspelt name
// would simply never match a field.
QStringList listaDe(std::initializer_list<const char*> nomes)
{
    QStringList l;
    for (const char* n : nomes) l << lf(n);
    return l;
}

using T = TipoCampo;

// One row of the layout. The row's position in kMapaLayout is also its column in the header, so
// inserting or moving a row shifts the columns after it in every workbook written from
// CabecalhoLayoutFixo.
struct LinhaMapa {
    // Group, point and name. The part before the point must equal a NomeGrupo text, or
    // CamposDoGrupo leaves the field out; the part after it becomes the staging column.
    const char* campo;
    const char* tabela;
    // Often differs from the field's own name: "Objeto.Descricao" goes to DescricaoObj and
    // "Pasta.Processo" to NumPrc1. Nothing may therefore derive it from the field name.
    const char* coluna;
    // The kind of the value that reaches the column, not of the text typed in the cell.
    // "Produto.Nome" is Inteiro because its column, id_produto, takes the registry's code while
    // the workbook may hold a name.
    TipoCampo tipo;
};

// The map of every field, in header order: the first column of the table
// is the fixed header itself.
const LinhaMapa kMapaLayout[] = {
    {"Pasta.Processo", "Rirod_Pastas", "NumPrc1", T::Texto},
    {"Pasta.Cliente", "Rirod_Pastas", "Cliente", T::Texto},
    {"Pasta.Descricao", "Rirod_Pastas", "Descricao", T::Texto},
    {"Pasta.OutraParte", "Rirod_Pastas", "OutraParte", T::Texto},
    {"Pasta.AdvogadoOutraParte", "Rirod_Pastas", "ADV_OUTRAPARTE", T::Texto},
    {"Pasta.Observacao", "Rirod_Pastas", "Obs", T::Texto},
    {"Pasta.Responsavel", "Rirod_Pastas", "Advogado", T::Texto},
    {"Pasta.AdvogadoSocio", "Rirod_Pastas", "AdvogadoSocio", T::Texto},
    {"Pasta.AdvogadoCorrespondente", "Rirod_Pastas", "advcorresp", T::Texto},
    {"Pasta.Setor", "Rirod_Pastas", "Setor", T::Texto},
    {"Pasta.IdentificadorCliente", "Rirod_Pastas", "RefCliente", T::Texto},
    {"Pasta.DataEntrada", "Rirod_Pastas", "Dt_Cad", T::Data},
    {"Pasta.DataFechamento", "Rirod_Pastas", "Dt_Saida", T::Data},
    {"Pasta.Unidade", "Rirod_Pastas", "Unidade", T::Texto},
    {"Pasta.Status", "Rirod_Pastas", "Status", T::Texto},
    {"Pasta.LocalNoArquivo", "Rirod_Pastas", "Local", T::Texto},
    {"Pasta.ValorDaCausa", "Rirod_Pastas", "ValorCausa", T::Valor},
    {"Pasta.DataRef", "Rirod_Pastas", "Dt_RefValor", T::Data},
    {"Pasta.Moeda", "Rirod_Pastas", "Moeda", T::Texto},
    {"Pasta.ContaIdentificadora", "Rirod_Pastas", "PRConta", T::Texto},
    {"Pasta.UnidadePlantaDoCliente", "Rirod_Pastas", "Planta", T::Texto},
    {"Pasta.StatusCliente", "Rirod_Pastas", "TipoDemanda", T::Texto},
    {"Pasta.Polo", "Rirod_Pastas", "polo", T::Inteiro},
    {"Pasta.TipoProjetoProcesso", "Rirod_Pastas", "TipoP", T::Texto},
    {"Pasta.FaseProjetoProcesso", "Rirod_Pastas", "FaseP", T::Texto},
    {"Pasta.Contrato", "Rirod_Pastas", "Contrato", T::Texto},
    {"Pasta.Rito", "Rirod_Pastas", "Rito", T::Texto},
    {"Pasta.Esferas", "Rirod_Pastas", "esfera", T::Texto},
    {"Pasta.StatusProcesso", "Rirod_Pastas", "StatusPrc", T::Texto},
    {"Pasta.ValorProvavel", "Rirod_Pastas", "ValorPCausa", T::Valor},
    {"Pasta.PossibilidadePerda", "Rirod_Pastas", "Psucesso", T::Texto},
    {"Pasta.CodigoFormato", "Rirod_Pastas", "codigo_formato", T::Inteiro},
    {"Pasta.Formato1", "Rirod_Pastas", "valor_formato_1", T::Texto},
    {"Pasta.Formato2", "Rirod_Pastas", "valor_formato_2", T::Texto},
    {"Pasta.Formato3", "Rirod_Pastas", "valor_formato_3", T::Texto},
    {"Pasta.Formato4", "Rirod_Pastas", "valor_formato_4", T::Texto},
    {"Pasta.Formato5", "Rirod_Pastas", "valor_formato_5", T::Texto},
    {"Pasta.Formato6", "Rirod_Pastas", "valor_formato_6", T::Texto},
    {"Pasta.Formato7", "Rirod_Pastas", "valor_formato_7", T::Texto},
    {"Pasta.Formato8", "Rirod_Pastas", "valor_formato_8", T::Texto},
    {"Pasta.Formato9", "Rirod_Pastas", "valor_formato_9", T::Texto},
    {"Pasta.Formato10", "Rirod_Pastas", "valor_formato_10", T::Texto},
    {"Pasta.Formato11", "Rirod_Pastas", "valor_formato_11", T::Texto},
    {"Pasta.Formato12", "Rirod_Pastas", "valor_formato_12", T::Texto},
    {"Pasta.Formato13", "Rirod_Pastas", "valor_formato_13", T::Texto},
    {"Pasta.Formato14", "Rirod_Pastas", "valor_formato_14", T::Texto},
    {"Pasta.Formato15", "Rirod_Pastas", "valor_formato_15", T::Texto},
    {"Pasta.PrcDigital", "Rirod_Pastas", "PrcDigital", T::Logico},
    {"Pasta.Confidencial", "Rirod_Pastas", "pasta_confidencial", T::Logico},
    {"Pasta.PrcEstrategico", "Rirod_Pastas", "PrcEstrategico", T::Logico},
    {"Pasta.ParteEnvolvida", "Rirod_Pastas", "Cod_ParteEnvolvida", T::Texto},
    {"Pasta.ParteContraria", "Rirod_Pastas", "ParteContraria", T::Texto},
    {"Pasta.CodRegra", "Rirod_Pastas", "Cod_Regra", T::Inteiro},
    {"Pasta.IdForm", "Rirod_Pastas", "IDForm", T::Inteiro},
    {"Distribuicao.UF", "Rirod_Distribuicao", "D_UF", T::Texto},
    {"Distribuicao.Comarca", "Rirod_Distribuicao", "D_Comarca", T::Texto},
    {"Distribuicao.Instancia", "Rirod_Distribuicao", "D_Codigo_Inst", T::Texto},
    {"Distribuicao.TribunalLocal", "Rirod_Distribuicao", "D_Tribunal", T::Texto},
    {"Distribuicao.Protocolo", "Rirod_Distribuicao", "D_Protocolo", T::Texto},
    {"Distribuicao.Vara", "Rirod_Distribuicao", "D_Vara", T::Texto},
    {"Distribuicao.NumVara", "Rirod_Distribuicao", "num_vara", T::Inteiro},
    {"Distribuicao.TipoVara", "Rirod_Distribuicao", "D_TipoVara", T::Texto},
    {"Distribuicao.Processo", "Rirod_Distribuicao", "D_NumPrc", T::Texto},
    {"Distribuicao.Observacao", "Rirod_Distribuicao", "D_Obs", T::Texto},
    {"Distribuicao.DataEntrada", "Rirod_Distribuicao", "D_Data_Ent", T::Data},
    {"Distribuicao.DataSaida", "Rirod_Distribuicao", "D_Data_Sai", T::Data},
    {"Distribuicao.DistribuicaoAtual", "Rirod_Distribuicao", "D_Atual", T::Logico},
    {"Distribuicao.DistOrigem", "Rirod_Distribuicao", "D_Origem", T::Logico},
    {"Objeto.Objeto", "Rirod_ObjetosMov", "Objeto", T::Texto},
    {"Objeto.TribunalLocal", "Rirod_ObjetosMov", "Tribunal", T::Texto},
    {"Objeto.PossibilidadePerda", "Rirod_ObjetosMov", "Psucesso_O", T::Texto},
    {"Objeto.Decisao", "Rirod_ObjetosMov", "Decisao", T::Texto},
    {"Objeto.Valor", "Rirod_ObjetosMov", "ValorObj", T::Valor},
    {"Objeto.ValorProvavel", "Rirod_ObjetosMov", "ValorPObj", T::Valor},
    {"Objeto.ValorArbitrado", "Rirod_ObjetosMov", "ValorCond_O", T::Valor},
    {"Objeto.ValorFinal", "Rirod_ObjetosMov", "ValorFinal_O", T::Valor},
    {"Objeto.DataRef", "Rirod_ObjetosMov", "Dt_RefValor", T::Data},
    {"Objeto.Descricao", "Rirod_ObjetosMov", "DescricaoObj", T::Texto},
    {"Objeto.CausaPedir", "Rirod_ObjetosMov", "Id_Causa_Pedir", T::Inteiro},
    {"Objeto.CausaReal", "Rirod_ObjetosMov", "Id_Causa_Real", T::Inteiro},
    {"Objeto.ValorPercentTipo", "Rirod_ObjetosMov", "ValorPercent", T::Inteiro},
    {"Objeto.Percentual", "Rirod_ObjetosMov", "Percentual", T::Decimal},
    {"Objeto.CodigoTipoObjeto", "Rirod_ObjetosMov", "codigo_tipo_objeto", T::Inteiro},
    {"Objeto.CDA", "Rirod_ObjetosMov", "CDA", T::Texto},
    {"Objeto.DataObjeto", "Rirod_ObjetosMov", "Data_Objeto", T::Data},
    {"Objeto.ParteObjeto", "Rirod_ObjetosMov", "parte_objeto", T::Texto},
    {"Objeto.MoedaCorrecao", "Rirod_ObjetosMov", "moeda_correcao", T::Texto},
    {"Movimentacao.Advogado", "Rirod_ProcMov", "Advogado", T::Texto},
    {"Movimentacao.Data", "Rirod_ProcMov", "Data", T::Data},
    {"Movimentacao.Valor", "Rirod_ProcMov", "Valor", T::Valor},
    {"Movimentacao.Movimentacao", "Rirod_ProcMov", "CodMov", T::Texto},
    {"Movimentacao.Decisao", "Rirod_ProcMov", "Descisao", T::Texto},
    {"Movimentacao.MostraCliente", "Rirod_ProcMov", "MCliente", T::Logico},
    {"Movimentacao.Distribuicao", "Rirod_ProcMov", "M_Distribuicao", T::Inteiro},
    {"Movimentacao.Descricao", "Rirod_ProcMov", "Descricao", T::Texto},
    {"Movimentacao.SaldoConta", "Rirod_ProcMov", "saldo_conta", T::Valor},
    {"Prazo.Data", "Rirod_Agenda_table", "Data", T::Data},
    {"Prazo.InseridoPor", "Rirod_Agenda_table", "Advogado_or", T::Texto},
    {"Prazo.PrazoPara", "Rirod_Agenda_table", "Advogado", T::Texto},
    {"Prazo.Movimentacao", "Rirod_Agenda_table", "CodMov", T::Texto},
    {"Prazo.Unidade", "Rirod_Agenda_table", "Unidade", T::Texto},
    {"Prazo.Observacao", "Rirod_Agenda_table", "Obs", T::Texto},
    {"Prazo.Prazo", "Rirod_Agenda_table", "Data_Prazo", T::Data},
    {"Prazo.AvisarAntesDias", "Rirod_Agenda_table", "Aviso_dias", T::Inteiro},
    {"Prazo.PrazoFatal", "Rirod_Agenda_table", "prazo_fatal", T::Data},
    {"Prazo.Status", "Rirod_Agenda_table", "Status", T::Inteiro},
    {"Prazo.Prioridade", "Rirod_Agenda_table", "Ag_Prioridade", T::Inteiro},
    {"Produto.Nome", "Rirod_Pasta_Produto", "id_produto", T::Inteiro},
    {"Produto.DataCompra", "Rirod_Pasta_Produto", "data_compra", T::Data},
    {"Produto.Modelo", "Rirod_Pasta_Produto", "modelo", T::Texto},
    {"Produto.Marca", "Rirod_Pasta_Produto", "id_marca", T::Inteiro},
    {"Produto.Serie", "Rirod_Pasta_Produto", "serie", T::Texto},
    {"Produto.Garantia", "Rirod_Pasta_Produto", "garantia", T::Logico},
    {"Produto.CodMSN", "Rirod_Pasta_Produto", "cod_msn", T::Texto},
    {"Produto.Cor", "Rirod_Pasta_Produto", "cor", T::Texto},
    {"Produto.AnoFab", "Rirod_Pasta_Produto", "ano_fab", T::Texto},
    {"Produto.Valor", "Rirod_Pasta_Produto", "valor_prod", T::Valor},
};

// Ties a field to the key of its association. A field without a row here has no key, and
// ChaveAssociacaoCampo answers empty for it.
struct LinhaChave {
    const char* campo;
    // Fields that look in the same registry still have separate keys: "Distribuicao.TribunalLocal"
    // uses sTribunal and "Objeto.TribunalLocal" uses sTribunalObjeto, both over Rirod_Tribunais.
    // The key alone thus tells which field a value came from.
    const char* chave;
};

// Having a key does not imply having a registry. sUF, sContrato and sPRConta, for example, are not
// added in registros(), so RegistroDaChave returns them with an empty table and their values stay
// as written.
const LinhaChave kChaves[] = {
    {"Pasta.Cliente", "sCliente"},
    {"Pasta.Responsavel", "sAdvogado"},
    {"Pasta.AdvogadoSocio", "sAdvogadoSocio"},
    {"Pasta.AdvogadoCorrespondente", "sAdvogadoCorresp"},
    {"Pasta.Setor", "sSetor"},
    {"Pasta.Unidade", "sUnidade"},
    {"Pasta.Moeda", "sMoeda"},
    {"Pasta.ContaIdentificadora", "sPRConta"},
    {"Pasta.UnidadePlantaDoCliente", "sPlanta"},
    {"Pasta.StatusCliente", "sTipoDemanda"},
    {"Pasta.TipoProjetoProcesso", "sTipoProjeto"},
    {"Pasta.FaseProjetoProcesso", "sFaseProjeto"},
    {"Pasta.Contrato", "sContrato"},
    {"Pasta.Rito", "sRito"},
    {"Pasta.Esferas", "sEsfera"},
    {"Pasta.PossibilidadePerda", "sPossibilidadePerda"},
    {"Objeto.PossibilidadePerda", "sPossibilidadePerdaObjeto"},
    {"Distribuicao.UF", "sUF"},
    {"Distribuicao.Comarca", "sComarca"},
    {"Distribuicao.Instancia", "sInstancia"},
    {"Distribuicao.TribunalLocal", "sTribunal"},
    {"Objeto.TribunalLocal", "sTribunalObjeto"},
    {"Distribuicao.Vara", "sVara"},
    {"Distribuicao.TipoVara", "sTipoVara"},
    {"Objeto.Objeto", "sObjeto"},
    {"Objeto.Decisao", "sDecisao"},
    {"Objeto.CausaPedir", "sCausaPedir"},
    {"Objeto.CausaReal", "sCausaReal"},
    {"Objeto.CodigoTipoObjeto", "sCodigoTipoObjeto"},
    {"Objeto.MoedaCorrecao", "sMoedaIndice"},
    {"Movimentacao.Movimentacao", "sCodMov"},
    {"Movimentacao.Advogado", "sAdvogadoMov"},
    {"Prazo.InseridoPor", "sInseridoPor"},
    {"Prazo.PrazoPara", "sPrazoPara"},
    {"Produto.Nome", "sProdutoNome"},
    {"Produto.Categoria", "sProdutoCategoria"},
    {"Produto.Marca", "sProdutoMarca"},
    {"Pasta.ParteEnvolvida", "sParteEnvolvida"},
    {"Pasta.CodRegra", "sCodRegra"},
    {"Pasta.IdForm", "sIdForm"},
};

// The registries of the keys; a key left out keeps its values as written.
const RegistroAssociacao& registroVazio()
{
    // All texts empty and codigoNumerico false. The empty tabela is the mark a caller tests to
    // know there is nothing to look up.
    static const RegistroAssociacao r;
    return r;
}

// Builds the registries once, indexed by the key in lower case. A key added twice would keep only
// the later entry, since the hash's insert replaces the earlier one.
const QHash<QString, RegistroAssociacao>& registros()
{
    static const QHash<QString, RegistroAssociacao> r = [] {
        QHash<QString, RegistroAssociacao> h;
        auto add = [&h](const char* chave, const char* tabela, const char* codigo, const char* nome) {
            const QString c = lf(codigo);
            // Decides from the names whether the code is an integer. "id_produto" and
            // "Id_Causa_Pedir" pass by their prefix, in any case. "E_Id" does not start with "id"
            // and is named outright, and Rirod_PluvoConfigRegra is recognised by its table because
            // its code column is plain "Codigo". A new registry with an integer code under another
            // name needs its own condition here, or it is treated as text.
            const bool numerico = c.startsWith(QLatin1String("id"), Qt::CaseInsensitive) || c == QLatin1String("E_Id") ||
                                  lf(tabela) == QLatin1String("Rirod_PluvoConfigRegra");
            // The index is lowered but chave keeps its spelling: "sCliente" is stored under
            // "scliente" and still comes back as "sCliente". RegistroDaChave lowers its argument
            // the same way, and both sides must keep doing so for a key to be found.
            h.insert(lf(chave).toLower(), {lf(chave), lf(tabela), c, lf(nome), numerico});
        };
        add("sCliente", "Rirod_CliFor", "Codigo", "Nome");
        // Six keys share the lawyers' registry, one for each role a lawyer takes in the layout.
        for (const char* k : {"sAdvogado", "sAdvogadoSocio", "sAdvogadoCorresp", "sAdvogadoMov", "sInseridoPor", "sPrazoPara"})
            add(k, "Rirod_Advogado", "Codigo", "Nome");
        add("sSetor", "Rirod_Setor", "Codigo", "Descricao");
        add("sUnidade", "Rirod_Unidade", "Codigo", "Descricao");
        add("sMoeda", "Rirod_Moeda", "Codigo", "Descricao");
        add("sMoedaIndice", "Rirod_Moeda", "Codigo", "Descricao");
        // Code and name are the same column here, so the text found is itself the code that gets
        // written. sComarca works the same way with Cidade.
        add("sPlanta", "Rirod_Plantas", "Descricao", "Descricao");
        add("sTipoProjeto", "Rirod_TipoP", "Codigo", "Descricao");
        add("sFaseProjeto", "Rirod_FaseP", "Codigo", "Descricao");
        add("sRito", "Rirod_Rito", "Codigo", "Descricao");
        add("sEsfera", "Rirod_Esfera", "E_Id", "Descricao");
        add("sComarca", "Rirod_Capitais", "Cidade", "Cidade");
        add("sInstancia", "Rirod_Instancia", "Codigo", "Descicao");
        add("sTribunal", "Rirod_Tribunais", "Codigo", "Descricao");
        add("sTribunalObjeto", "Rirod_Tribunais", "Codigo", "Descricao");
        add("sVara", "rirod_varas", "Codigo", "Descricao");
        add("sTipoVara", "rirod_tipovara", "Codigo", "Descricao");
        add("sObjeto", "Rirod_Objetos", "Codigo", "Descricao");
        add("sDecisao", "Rirod_decisoes", "Codigo", "Descricao");
        add("sCausaPedir", "Rirod_Causa_Pedir", "Id_Causa_Pedir", "Descricao");
        add("sCausaReal", "Rirod_Causa_Real", "Id_Causa_Real", "Descricao");
        add("sCodigoTipoObjeto", "Rirod_Tipo_Objeto", "Codigo", "Nome");
        add("sCodMov", "Rirod_CodMov", "Codigo", "Descricao");
        add("sProdutoNome", "rirod_produto", "id_produto", "descricao");
        add("sProdutoMarca", "Rirod_Produto_Marca", "id_marca", "descricao");
        // Registered by key alone; the hash does not require the key's field to be in the header.
        add("sProdutoCategoria", "Rirod_Produto_Categoria", "id_categoria", "descricao");
        add("sCodRegra", "Rirod_PluvoConfigRegra", "Codigo", "nome_regra");
        return h;
    }();
    return r;
}

} // namespace

// Both sides of a comparison must pass through here, as the workbook form of ColunaCampoPlanilha
// does. The accents and the case are handled by fold(); spaces and tabs are then removed wherever
// they stand, not just at the ends. "Pasta. Cliente" and "pasta.cliente" therefore reduce to the
// same text, while the point is kept.
QString ReduzNomeCampo(const QString& nome)
{
    QString r = db::fold(nome);
    r.remove(QLatin1Char(' '));
    r.remove(QLatin1Char('\t'));
    return r;
}

// Returned by reference to a list that lives until the program ends, so callers may keep the
// reference and need not copy it.
const QStringList& CabecalhoLayoutFixo()
{
    static const QStringList c = [] {
        QStringList l;
        // Taken from the same rows as MapaCamposLayout, so index i here and index i there speak of
        // the same field.
        for (const LinhaMapa& m : kMapaLayout) l << lf(m.campo);
        return l;
    }();
    return c;
}

// Every group has at least one field in this list, Pasta having three and Distribuicao and Prazo
// two each. Names must be spelt as in kMapaLayout, without accents, to match a header field.
const QStringList& CamposSempreObrigatorios()
{
    static const QStringList c = listaDe({"Pasta.Processo", "Pasta.Cliente", "Pasta.Setor", "Distribuicao.Processo",
                                          "Distribuicao.Instancia", "Objeto.Objeto", "Movimentacao.Movimentacao",
                                          "Prazo.Prazo", "Prazo.PrazoPara", "Produto.Nome"});
    return c;
}

// Compares whole names and ignores case only. A name with blanks or accents is not reduced first,
// so it does not match.
bool CampoSempreObrigatorio(const QString& campo) { return CamposSempreObrigatorios().contains(campo, Qt::CaseInsensitive); }

// A list of its own, not derived from the Data kind in kMapaLayout. Giving a field that kind does
// not put it here, and both places have to be considered when a date field is added.
const QStringList& CamposData()
{
    static const QStringList c = listaDe({"Pasta.DataEntrada", "Pasta.DataRef", "Distribuicao.DataEntrada",
                                          "Distribuicao.DataSaida", "Objeto.DataRef", "Movimentacao.Data", "Prazo.Data",
                                          "Prazo.Prazo", "Prazo.PrazoFatal", "Produto.DataCompra"});
    return c;
}

bool CampoData(const QString& campo) { return CamposData().contains(campo, Qt::CaseInsensitive); }

// Text format keeps a spreadsheet from turning such entries into numbers, which would drop leading
// zeros and round process numbers longer than 15 digits.
const QStringList& CamposFormatoTexto()
{
    static const QStringList c = listaDe({"Pasta.Processo", "Pasta.Cliente", "Pasta.Setor", "Distribuicao.Processo",
                                          "Pasta.ContaIdentificadora", "Pasta.Contrato", "Distribuicao.Protocolo"});
    return c;
}

// Works on the fixed header and not on a workbook's own. "pasta.cliente" is at index 1 and gives
// 2; an unknown name gives 0, so a caller must test for 0 before subtracting one to get an index.
int ColunaCampoPlanilha(const QString& campo)
{
    const QStringList& c = CabecalhoLayoutFixo();
    for (int i = 0; i < c.size(); ++i)
        if (c.at(i).compare(campo, Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

// Unlike the form without a header, this counts from 0, so 0 is a valid first column and only a
// negative result means absent. The two results must not be mixed. It lets a workbook have its
// columns in any order.
int ColunaCampoPlanilha(const QString& campo, const QStringList& cabecalhoPlanilha)
{
    // Reduced once before the loop, as it does not change from cell to cell.
    const QString alvo = ReduzNomeCampo(campo);
    // The first matching cell wins, so a repeated heading further right is ignored.
    for (int i = 0; i < cabecalhoPlanilha.size(); ++i)
        if (ReduzNomeCampo(cabecalhoPlanilha.at(i)) == alvo) return i;
    return -1;
}

// First step of a registry lookup; the result goes to RegistroDaChave. "distribuicao.comarca"
// gives "sComarca", which leads to Rirod_Capitais, while "Pasta.Descricao" has no row and gives an
// empty text.
QString ChaveAssociacaoCampo(const QString& campo)
{
    for (const LinhaChave& k : kChaves)
        if (lf(k.campo).compare(campo, Qt::CaseInsensitive) == 0) return lf(k.chave);
    return {};
}

// Returns a copy, so the caller may change or keep it without touching the shared table. It never
// fails: an unknown key still yields a usable record, told apart by its empty tabela.
RegistroAssociacao RegistroDaChave(const QString& chave)
{
    const auto it = registros().constFind(chave.toLower());
    if (it == registros().cend()) {
        // The key is put back into the copy exactly as the caller wrote it, so the record can
        // still be identified by it.
        RegistroAssociacao r = registroVazio();
        r.chave = chave;
        return r;
    }
    return it.value();
}

// Follows the order of the enum and of the header, with the folder first. A group added to the
// enum must be added here too, or a loop over this list skips it.
const std::vector<GrupoLayout>& GruposLayout()
{
    static const std::vector<GrupoLayout> g{GrupoLayout::Pasta,        GrupoLayout::Distribuicao, GrupoLayout::Objeto,
                                            GrupoLayout::Movimentacao, GrupoLayout::Prazo,        GrupoLayout::Produto};
    return g;
}

// The text is also the prefix CamposDoGrupo searches for, so it must stay letter for letter the
// part before the point in kMapaLayout, unaccented. A display name belongs in TipoHistorico
// instead.
QString NomeGrupo(GrupoLayout g)
{
    switch (g) {
    case GrupoLayout::Pasta: return lf("Pasta");
    case GrupoLayout::Distribuicao: return lf("Distribuicao");
    case GrupoLayout::Objeto: return lf("Objeto");
    case GrupoLayout::Movimentacao: return lf("Movimentacao");
    case GrupoLayout::Prazo: return lf("Prazo");
    case GrupoLayout::Produto: return lf("Produto");
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new group is missing from the switch.
    return {};
}

// The table names cannot be built from NomeGrupo: Pasta becomes "Pastas" and Movimentacao is
// shortened to "Moviment". Their columns are named by ColunaTemporaria.
QString TabelaTemporaria(GrupoLayout g)
{
    switch (g) {
    case GrupoLayout::Pasta: return lf("Rirod_ImportPlanFixoPastas");
    case GrupoLayout::Distribuicao: return lf("Rirod_ImportPlanFixoDistribuicao");
    case GrupoLayout::Objeto: return lf("Rirod_ImportPlanFixoObjeto");
    case GrupoLayout::Movimentacao: return lf("Rirod_ImportPlanFixoMoviment");
    case GrupoLayout::Prazo: return lf("Rirod_ImportPlanFixoPrazo");
    case GrupoLayout::Produto: return lf("Rirod_ImportPlanFixoProduto");
    }
    return {};
}

// Wording only; it must not serve as a prefix or a table name, since Pasta is "pastas" here.
QString DescricaoTemporaria(GrupoLayout g)
{
    switch (g) {
    case GrupoLayout::Pasta: return lf("pastas");
    case GrupoLayout::Distribuicao: return lf("distribuicao");
    case GrupoLayout::Objeto: return lf("objeto");
    case GrupoLayout::Movimentacao: return lf("Movimentacao");
    case GrupoLayout::Prazo: return lf("prazo");
    case GrupoLayout::Produto: return lf("produto");
    }
    return {};
}

// Accented text, such as "Movimentação", so it does not match a field prefix and cannot replace
// NomeGrupo in a search.
QString TipoHistorico(GrupoLayout g)
{
    switch (g) {
    case GrupoLayout::Pasta: return lf("Pastas");
    case GrupoLayout::Distribuicao: return lf("Distribuição");
    case GrupoLayout::Objeto: return lf("Objeto");
    case GrupoLayout::Movimentacao: return lf("Movimentação");
    case GrupoLayout::Prazo: return lf("Prazo");
    case GrupoLayout::Produto: return lf("Produto");
    }
    return {};
}

// Selects by prefix from the header, so a new row in kMapaLayout joins its group without any
// change here. Produto gives ten names, from "Produto.Nome" to "Produto.Valor".
QStringList CamposDoGrupo(GrupoLayout g)
{
    // The point makes the whole group name match, so a group whose name merely began with
    // another's would not be mixed in. The test respects case, which holds because both texts come
    // from this code.
    const QString prefixo = NomeGrupo(g) + QLatin1Char('.');
    QStringList l;
    for (const QString& c : CabecalhoLayoutFixo())
        if (c.startsWith(prefixo)) l << c;
    return l;
}

// Everything after the first point: "Pasta.Cliente" gives "Cliente". A name without a point gives
// an empty text, so only full field names may be passed. The same column name can occur in several
// groups, as "Descricao" does, and is unique only together with its staging table.
QString ColunaTemporaria(const QString& campo) { return campo.section(QLatin1Char('.'), 1); }

// DestinoDoCampo hands out addresses of these elements, so the vector must not grow or be rebuilt
// after this first fill; being const ensures that.
const std::vector<DestinoCampo>& MapaCamposLayout()
{
    static const std::vector<DestinoCampo> m = [] {
        std::vector<DestinoCampo> v;
        for (const LinhaMapa& l : kMapaLayout) v.push_back({lf(l.campo), lf(l.tabela), lf(l.coluna), l.tipo});
        return v;
    }();
    return m;
}

// The pointer belongs to the static map: the caller must not delete it, and it stays valid for the
// whole run. It is null for a name outside the layout and has to be tested before use.
const DestinoCampo* DestinoDoCampo(const QString& campo)
{
    // d must stay a reference. With a copy, the address returned would be that of a local variable
    // already gone.
    for (const DestinoCampo& d : MapaCamposLayout())
        if (d.campo.compare(campo, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

} // namespace lavrix::case_intake
