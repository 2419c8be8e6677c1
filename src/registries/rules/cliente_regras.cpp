/*
 * Decides whether a client code may be used, numbers the client's folder and turns the birthday
 * between its typed and stored forms. The short form of VerificaCodigoCliente and
 * NumeraShortCodeCliente gather settings from the session connection and the data module, then
 * hand over to the functions that take everything as arguments. Numbering makes two passes over
 * stored folder numbers, one for the highest and one for the related number, and both read the
 * text in the same way. A refused code is explained to the user where the refusal is found, so the
 * caller needs only the boolean.
 */
#include "registries/rules/cliente_regras.h"

#include "registries/rules/ajusteregistros.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

namespace lavrix::registries {

namespace {

// The number a folder number stands for: its digits (inteiro false) or its
// whole text, 0 when there is none or it is not a number.
qint64 numeroShortCode(const QString& shortCode, bool inteiro)
{
    // "12-A" reads as 12 by its digits but as 0 as a whole text, because toLongLong rejects it.
    const QString texto = inteiro ? shortCode.trimmed() : core::ApenasNumeros(shortCode);
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    return ok ? n : 0;
}

qint64 maiorShortCode(db::Query q, bool inteiro)
{
    q.exec();
    // Starting from 0 makes no rows and no readable numbers look alike: "nothing related" to the
    // caller, or a first number of 1.
    qint64 maior = 0;
    while (q.next()) maior = qMax(maior, numeroShortCode(q.text(QStringLiteral("Short_code")), inteiro));
    return maior;
}

} // namespace

QString GrupoPaiCliente(const QString& codigo)
{
    // GrupoPai answering the code itself counts as no parent, and callers skip the parent lookup
    // on an empty result.
    const QString pai = core::GrupoPai(codigo);
    return pai == codigo ? QString() : pai;
}

bool VerificaCodigoCliente(db::Database& db, const QString& codigo, bool ing, int cliCnpj)
{
    if (codigo.size() > TamanhoMaximoCodigoCliente) {
        ui::warning(QStringLiteral("O tamanho máximo do código é de %1 caracteres!").arg(TamanhoMaximoCodigoCliente));
        return false;
    }
    // The lookup does not leave out the client's own row, so pass only a new or changed code; an
    // unchanged one would be refused.
    if (db.scalar(QStringLiteral("SELECT 1 FROM Rirod_CliFor WHERE fold(Codigo) = fold(:c)"), {{QStringLiteral("c"), codigo}})
            .isValid()) {
        ui::error(QStringLiteral("Código já existente para outro cliente ou fornecedor."));
        return false;
    }
    // Being abroad waives only the rules below; length and uniqueness have already been applied.
    if (ing) return true;
    if (cliCnpj == core::CliCNPJ_CodigoComposto) {
        const QString pai = GrupoPaiCliente(codigo);
        if (!pai.isEmpty() && !db.scalar(QStringLiteral("SELECT 1 FROM VW_Rirod_Clientes WHERE fold(Codigo) = fold(:p)"),
                                         {{QStringLiteral("p"), pai}})
                                   .isValid()) {
            ui::error(QStringLiteral("Grupo ou Subgrupo não cadastrado"));
            return false;
        }
        return true;
    }
    if (cliCnpj == core::CliCNPJ_DigitoVerificador) return core::ConfereCPFCNPJCampo(codigo, cliCnpj);
    return true;
}

bool VerificaCodigoCliente(const QString& codigo, bool ing)
{
    db::Database& db = core::database();
    // With no settings row the value is 0, which is the check-digit rule.
    const int cliCnpj = db.scalar(QStringLiteral("SELECT CliCNPJ FROM Rirod_Default_")).toInt();
    return VerificaCodigoCliente(db, codigo, ing, cliCnpj);
}

QString CalculaShortCodeCliente(db::Database& db, const QString& codigo, const QString& grupoCli,
                                const QString& perfil, bool validaShortCode)
{
    const AjusteRegistros ajuste = AjusteDosRegistros(perfil);
    const bool peloCodigo = ajuste.shortCodePeloCodigo;
    // Rows that are only suppliers do not raise the highest number.
    const qint64 maior = maiorShortCode(
        db.query(QStringLiteral("SELECT Short_code FROM Rirod_CliFor WHERE TipoCF IN ('C', 'A') AND Short_code IS NOT NULL")),
        peloCodigo);
    qint64 relacionado = 0;
    if (peloCodigo) {
        relacionado = maiorShortCode(db.query(QStringLiteral("SELECT Short_code FROM VW_Rirod_Clientes WHERE Codigo = :c"),
                                              {{QStringLiteral("c"), codigo}}),
                                     true);
    } else {
        // A client without an economic group matches no group; a client
        // without a code has no code family (every code would begin with it).
        const QString grupo = grupoCli.trimmed().isEmpty() ? QStringLiteral("naotem9999") : grupoCli;
        // The client's own code is the prefix, so "01." takes in "01.02" and "01.03" as its
        // family.
        const QString prefixo = codigo.left(TamanhoMaximoCodigoCliente);
        relacionado = maiorShortCode(
            prefixo.isEmpty()
                ? db.query(QStringLiteral("SELECT Short_code FROM VW_Rirod_Clientes WHERE GrupoCli = :g"),
                           {{QStringLiteral("g"), grupo}})
                : db.query(QStringLiteral("SELECT Short_code FROM VW_Rirod_Clientes "
                                          "WHERE substr(Codigo, 1, :n) = :p OR GrupoCli = :g"),
                           {{QStringLiteral("n"), int(prefixo.size())},
                            {QStringLiteral("p"), prefixo},
                            {QStringLiteral("g"), grupo}}),
            false);
    }
    // With a highest number of 120 and a related 45, the result is 45 while ValidaShortCode is
    // off. When it is on the result is 121, unless the profile keeps related numbers.
    const bool novoNumero = relacionado < 1 || (validaShortCode && !ajuste.shortCodeRelacionadoMantido);
    const qint64 numero = novoNumero ? maior + 1 : relacionado;
    return core::CompletaZeros(QString::number(numero), ajuste.digitosShortCode);
}

QString NumeraShortCodeCliente(const QString& codigo, const QString& grupoCli, const QString& shortCodeAtual)
{
    // Both questions come before any query, and an empty result means the user said No, not a
    // number to store.
    if (!shortCodeAtual.trimmed().isEmpty() && !ui::confirm(QStringLiteral("Já existe código preenchido, deseja continuar?")))
        return {};
    if (codigo.trimmed().isEmpty() &&
        !ui::confirm(QStringLiteral("O código do cliente não foi preenchido, deseja continuar?")))
        return {};
    core::TDatam_Ger& dm = core::datamGer();
    return CalculaShortCodeCliente(core::database(), codigo, grupoCli, dm.instalacao(),
                                   dm.LeParametroLogico(QStringLiteral("ValidaShortCode")));
}

QString DataNascParaTela(const QVariant& armazenado)
{
    const QString s = armazenado.toString();
    if (s.trimmed().isEmpty()) return {};
    // A stored "0000" comes out as "00/00", the same text Aniversario gives for null.
    return s.mid(2, 2) + QLatin1Char('/') + s.left(2);
}

QString Aniversario(const QVariant& armazenado)
{
    const QString s = armazenado.isNull() ? QString() : armazenado.toString();
    if (s.trimmed().isEmpty()) return QStringLiteral("00/00");
    return DataNascParaTela(s);
}

QString DataNascDigitada(const QString& digitado)
{
    QString dia, mes;
    // The slash is what allows one digit: "5/11" splits into 5 and 11 and becomes "1105". Without
    // it the cut is by position, two digits for the day and then two for the month.
    if (digitado.contains(QLatin1Char('/'))) {
        dia = core::ApenasNumeros(digitado.section(QLatin1Char('/'), 0, 0));
        mes = core::ApenasNumeros(digitado.section(QLatin1Char('/'), 1, 1));
    } else {
        const QString d = core::ApenasNumeros(digitado);
        dia = d.left(2);
        mes = d.mid(2, 2);
    }
    if (dia.isEmpty() && mes.isEmpty()) return QStringLiteral("0000");
    return core::CompletaZeros(mes, 2) + core::CompletaZeros(dia, 2);
}

QString DataNascParaGravar(const QString& coluna, const QString& lembrado)
{
    // A column equal to the remembered text is already in stored form. Converting it again would
    // swap day and month, "1105" becoming "0511".
    if (!lembrado.isEmpty() && lembrado != coluna) return DataNascDigitada(coluna);
    return coluna.left(4);
}

QString TextoBotaoGED(const QString& quantidade, const QString& rotulo)
{
    if (quantidade.isEmpty() || quantidade == QLatin1String("( 0 )")) return QStringLiteral("GED");
    return rotulo + QLatin1Char(' ') + quantidade;
}

} // namespace lavrix::registries
