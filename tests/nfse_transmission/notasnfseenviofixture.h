/*
 * Gives the wizard's tests one invoice for each situation a selection can meet. SetUp loads units
 * and invoices in one script and then calls lote, because the links between lot and invoice need
 * the key the database gave the lot. A lot is tied to its invoices twice, by the invoice's
 * rps_numero and by a row in Rirod_NFSe_Lote_NF, and the seeded pairs agree on both for the latest
 * lot. The keys stay in members so that tests can name a lot.
 */
#pragma once
// The per-unit NFS-e wizard's fixture: a Belo Horizonte unit, a Notazz unit
// and one without municipality; invoices never sent, in processed, pending
// and rejected lots, issued, cancelled, and numbers holding a quote and a
// comma.
#include "support/screentest.h"

namespace lavrix::test {

class NotasNFSeEnvioTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The doubled quote is SQL escaping: the stored number is 6'7. Invoice 11 is the Notazz
        // unit's, and U3 has no invoice at all.
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Municipio_ibge (codigo, nome) VALUES ('3106200', 'Belo Horizonte');"
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, codigo_municipio, UsaNotazz) VALUES "
            "('U1', 'Unidade BH', 'Escritório BH', '12345678000190', '3106200', 0), "
            "('UZ', 'Unidade Notazz', 'Escritório Z', '99888777000166', '3106200', 1), "
            "('U3', 'Sem Município', 'Escritório 3', '11222333000181', NULL, 0);"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, rps_numero, rps_CodVerificacao, Numero_NFSe, Unidade, "
            "email_cliente) VALUES "
            "('1', 'C1', 'Cliente C', 100, 0, NULL, NULL, NULL, 'U1', 'c@x.com'), "
            "('2', 'C1', 'Cliente B', 200, 0, '20', '', NULL, 'U1', 'b@x.com'), "
            "('3', 'C1', 'Cliente A', 300, 0, '30', NULL, NULL, 'U1', 'a@x.com'), "
            "('4', 'C1', 'Cliente D', 1400, 1, '40', 'CV4', '2026004', 'U1', 'd@x.com'), "
            "('5', 'C1', 'Cliente E', 500, 2, '50', 'CV5', '2026005', 'U1', 'e@x.com'), "
            "('6''7', 'C1', 'Cliente F', 60, 0, NULL, NULL, NULL, 'U1', NULL), "
            "('8,9', 'C1', 'Cliente G', 80, 0, NULL, NULL, NULL, 'U1', NULL), "
            "('10', 'C1', 'Cliente H', 90, 0, '77', NULL, NULL, 'U1', NULL), "
            "('11', 'C1', 'Cliente Z', 110, 0, NULL, NULL, NULL, 'UZ', NULL);"));
        // Invoice 2: an older lot with error, then a processed one.
        lote2a = lote(QStringLiteral("19"), 3, {{QStringLiteral("2"), 0}});
        // Inserted after lot 19, so it is the later of the two, and it matches the 20 in the
        // invoice's rps_numero.
        lote2 = lote(QStringLiteral("20"), 2, {{QStringLiteral("2"), 0}});
        lote3 = lote(QStringLiteral("30"), 4, {{QStringLiteral("3"), 1}});  // rejected: does not block
        lote4 = lote(QStringLiteral("40"), 2, {{QStringLiteral("4"), 0}});
        // Same situation 4 as lot 30; what sets the two apart is lote_erro on the link, 0 here and
        // 1 there.
        lote10 = lote(QStringLiteral("77"), 4, {{QStringLiteral("10"), 0}});  // pending: blocks
    }

    qint64 lote(const QString& numero, int situacao, const QList<std::pair<QString, int>>& notas,
                const QString& cnpj = QStringLiteral("12345678000190"), const QVariant& prefeitura = 3106200)
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_NFSe_Lote (numero_lote, cnpj, codigo_situacao_lote, codigo_prefeitura, "
                                 "data_envio, mensagem) VALUES (:n, :c, :s, :p, :d, :m)"),
                  {{QStringLiteral("n"), numero}, {QStringLiteral("c"), cnpj}, {QStringLiteral("s"), situacao},
                   {QStringLiteral("p"), prefeitura}, {QStringLiteral("d"), QDateTime(QDate(2026, 3, 10), QTime(9, 5, 7))},
                   {QStringLiteral("m"), QStringLiteral("Mensagem do lote ") + numero}});
        // The new key is read back as the highest one, which holds as long as keys grow and nobody
        // else inserts a lot in between.
        const qint64 codigo = scalar(QStringLiteral("SELECT MAX(codigo) FROM Rirod_NFSe_Lote")).toLongLong();
        for (const auto& [nota, erro] : notas)
            db().exec(QStringLiteral("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota, lote_erro) VALUES (:l, :n, :e)"),
                      {{QStringLiteral("l"), codigo}, {QStringLiteral("n"), nota}, {QStringLiteral("e"), erro}});
        return codigo;
    }

    // The invoices of U1 except 10, whose lot is pending, with the quote written as it is stored.
    const QStringList todas{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                            QStringLiteral("5"), QStringLiteral("6'7"), QStringLiteral("8,9")};
    qint64 lote2a = 0, lote2 = 0, lote3 = 0, lote4 = 0, lote10 = 0;
};

} // namespace lavrix::test
