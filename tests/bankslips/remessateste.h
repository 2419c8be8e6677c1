/*
 * Seeds the accounts, inserts slips and reads a written file back as lines, all on the database or
 * path the caller hands in. preparaContas goes first, because a slip belongs to account BRA unless
 * told otherwise; insereBoleto then returns the new slip's key, which a test can use to pick slips
 * for a file. The functions are inline so that several test sources can include them.
 */
#pragma once
// What the remittance tests share: a Bradesco account with its unit and
// remittance number 15, an account without unit, and slips of the account.
#include "bancosteste.h"
#include "platform/db/database.h"

#include <QDate>

namespace lavrix::bankslips::remessateste {

using bancosteste::reais;
using bancosteste::u;

// Plain inserts that don't look for existing rows, so it is meant for a database without these
// codes. SEMUN leaves the unit, the check digits and the layout unset.
inline void preparaContas(db::Database& db)
{
    db.execBatch(
        "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, Endereco, num_endereco, Bairro, Cidade, Cep, UF) VALUES "
        "('U1', 'Matriz', 'Advocacia São João', '11222333000181', 'Rua Três', '10', 'Savassi', 'Belo Horizonte', "
        "'30110-000', 'MG');"
        "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, "
        "b_carteira, b_codigocedente, b_especietitulo, ger_boleto, layoutRemessa, seq_remessa_boleto, Unidade, dias_baixa, "
        "protestar_dias_tipo, cod_instrucao1, cod_instrucao2) VALUES "
        "('BRA', 'Bradesco Centro', 'R$', '237', '1234', '5', '98765', '0', '09', '4567', 'DM - Duplicata', 1, 'C400', 15, "
        "'U1', 30, 1, '06', '07');"
        "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, ger_boleto, "
        "seq_remessa_boleto) VALUES ('SEMUN', 'Sem unidade', 'R$', '237', '1', '2', 1, 1);");
}

// The defaults describe a complete slip, and a test sets just the fields it is about. The texts
// are borrowed pointers and must live until insereBoleto has run; literals do.
struct Boleto {
    const char* nossoNumero = "1";
    int situacao = 0;
    QDate vencimento = QDate(2027, 5, 20);
    const char* valor = "100";
    const char* cpf = "12345678909";
    const char* prconta = "";
    double juros = 0;
    double multa = 0;
    const char* conta = "BRA";
};

// Net and face value are both bound from valor. The instruction contains CR LF, the same pair that
// ends a record, so copied raw into a file it would split one record into two in leArquivo.
inline int insereBoleto(db::Database& db, const Boleto& b)
{
    return db.scalar(u("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, valor_liquido, "
                       "valor_boleto, data_vencimento, data_emissao, nome_sacado, cpfcnpj_sacado, codigo_prconta, "
                       "especie_doc, aceite, carteira, CodigoMora, perc_juros_dia, perc_multa, endereco_sacado, "
                       "numero_sacado, bairro_sacado, cidade_sacado, uf_sacado, cep_sacado, instrucao, local_pagto) "
                       "VALUES (:c, :s, :nn, :v, :v, :venc, :emis, 'José Conceição', :cpf, :pr, 'DM', 'NAO', '09', '1', "
                       ":j, :m, 'Rua Ébano', '7', 'Centro', 'São Paulo', 'SP', '01310-100', :instr, 'Pagável em qualquer "
                       "banco') RETURNING codigo_boleto"),
                     {{u("c"), u(b.conta)},
                      {u("s"), b.situacao},
                      {u("nn"), u(b.nossoNumero)},
                      {u("v"), reais(b.valor).toVariant()},
                      {u("venc"), b.vencimento.startOfDay()},
                      {u("emis"), QDate(2027, 4, 1).startOfDay()},
                      {u("cpf"), u(b.cpf)},
                      {u("pr"), u(b.prconta)},
                      {u("j"), b.juros},
                      {u("m"), b.multa},
                      {u("instr"), u("Não receber após 30 dias\r\nMulta após o vencimento")}})
        .toInt();
}

// The records of a bank file as the bank reads them: ISO-8859-1 lines
// ended by CR LF.
inline QStringList leArquivo(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    QStringList linhas = QString::fromLatin1(f.readAll()).split(u("\r\n"));
    // "a CR LF b CR LF" splits into a, b and an empty piece, and that one is dropped. A last line
    // without its CR LF is kept.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

} // namespace lavrix::bankslips::remessateste
