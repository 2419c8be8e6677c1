#pragma once
// A tuition-collection configuration row (Rirod_ConfigWendal): every text
// column by its own member, named as the column.
#include <QDateTime>
#include <QString>

namespace lavrix::case_intake {

// The text columns in the table's order (every column but the key, the
// last-change time and its user).
#define LAVRIX_CONFIG_WENDAL_COLUNAS(X)                                                                            \
    X(cliente) X(contrato) X(descricao) X(responsavel) X(advogado_socio) X(status_cliente) X(unidade) X(tipo_projeto) \
    X(fase_projeto) X(rito) X(esfera) X(uf) X(comarca) X(tribunal) X(instancia) X(objeto) X(possibilidade_perda)      \
    X(descricao_objeto) X(anotacao_relatorio) X(mov_financeira) X(descricao_mov_financeira) X(mov_processual)         \
    X(descricao_mov_processual) X(mov_processo_encerrado) X(descricao_mov_encerrado) X(entidade) X(associado)         \
    X(unidade_negocio) X(mascara_num_processo) X(mascara_pasta) X(cpfcnpj) X(codigo_Keltra) X(ident_servico)         \
    X(tipo_lan_fat_aluno) X(tipo_lan_fat_hono) X(tipo_lan_fat_bol_rec) X(tipo_lan_fat_bol_pag) X(tipo_lan_repasse)    \
    X(tipo_lan_juros_hono) X(tipo_lan_juros_repasse) X(tipo_lan_juros_pagar) X(tipo_lan_IRRF) X(tipo_lan_PIS)        \
    X(tipo_lan_COFINS) X(tipo_lan_CSLL) X(tipo_lan_ISS) X(tipo_lan_INSS) X(setor) X(banco) X(codigo_conta_bancaria)

struct ConfigWendal {
    qint64 codigo = 0;
#define LAVRIX_CONFIG_WENDAL_MEMBRO(c) QString c;
    LAVRIX_CONFIG_WENDAL_COLUNAS(LAVRIX_CONFIG_WENDAL_MEMBRO)
#undef LAVRIX_CONFIG_WENDAL_MEMBRO
    QDateTime ult_alteracao;
    QString usuario;
};

// Calls f(column name, member) for every text column.
template <class C, class F> void paraCadaColunaConfigWendal(C& c, F&& f)
{
#define LAVRIX_CONFIG_WENDAL_VISITA(col) f(QStringLiteral(#col), c.col);
    LAVRIX_CONFIG_WENDAL_COLUNAS(LAVRIX_CONFIG_WENDAL_VISITA)
#undef LAVRIX_CONFIG_WENDAL_VISITA
}

// A row of the configuration list.
struct LinhaListaConfigWendal {
    qint64 codigo = 0;
    QString nomeCliente;
    QDateTime ultAlteracao;
    QString usuario;
};

// A combo entry: the code stored and the text shown (for the districts also
// the city's state).
struct OpcaoConfigWendal {
    QString codigo;
    QString exibido;
    QString uf;
};

} // namespace lavrix::case_intake
