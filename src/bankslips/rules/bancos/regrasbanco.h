#pragma once
// One bank's collection rules, as its published collection standard lays
// them down: the nosso número (length, padding, check digit, printed form),
// the barcode's free field, the printed agency and assignor code, the wallet
// and species codes, and the files the bank takes. One implementation per
// bank; each slip operation asks the registry for its own object.
#include "bankslips/record/cedente.h"
#include "bankslips/record/titulo.h"
#include "bankslips/rules/resultado.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace lavrix::bankslips {

enum class LayoutArquivo {
    Cnab400,
    Cnab240,
};

// A remittance the bank's writer is asked for.
struct PedidoRemessa {
    LayoutArquivo layout = LayoutArquivo::Cnab400;
    Cedente cedente;
    QList<Titulo> titulos;
    qint64 numeroRemessa = 0;  // the account's file number
    QDateTime geracao;
};

// What a return record's occurrence means for the slip: the bank's codes
// sorted into the few kinds the return reading acts on.
enum class ClasseOcorrencia {
    Registrado,  // the bank confirmed the title's registration
    Rejeitado,   // the bank refused the title or an instruction
    Pago,        // the title was paid
    Baixa,       // the bank wrote the title off (only the banks whose
                 // write-off occurrence the return reading may act on)
    Outra,       // anything else, a write-off of other banks included
};

// One title of the bank's return file as the readers hand it on.
struct TituloRetorno {
    QString nossoNumero;         // as the slips store it: digits, without padding or check digit
    QString nossoNumeroArquivo;  // the field as the file states it
    QString seuNumero;
    QString numeroDocumento;
    QString carteira;            // when the bank's record states it
    QString codigoOcorrencia;
    QString descricaoOcorrencia;
    ClasseOcorrencia classe = ClasseOcorrencia::Outra;
    QStringList codigosMotivo; // the reason codes the record gives
    QStringList motivos;       // the descriptions of the rejection reasons
    QDate dataOcorrencia;
    QDate vencimento;
    QDate dataCredito;         // null: no credit (a registration, a refusal)
    Currency valorDocumento;
    Currency valorPago;
    Currency valorLiquido;     // credited to the account
    Currency valorJuros;       // interest, fine and charges
    Currency valorDesconto;
    Currency valorAbatimento;
    Currency valorIof;
    Currency valorTarifa;      // the bank's collection fee
    Currency outrasDespesas;
    Currency outrosCreditos;
    QString nomeSacado;
    QString cpfCnpjSacado;
};

struct Retorno {
    LayoutArquivo layout = LayoutArquivo::Cnab400;
    int banco = 0;
    qint64 numeroArquivo = 0;  // the file's sequence number in its header
    // The assignor as the file states it (no check against the account).
    QString nomeCedente;
    QString cpfCnpjCedente;
    QString agencia;
    QString digitoAgencia;
    QString conta;
    QString digitoConta;
    QString convenio;
    QString codigoCedente;
    QDate dataGeracao;
    QList<TituloRetorno> titulos;
};

// The writer of a bank's remittance files: the records of the file, built
// with the fixed-width record kit.
class RemessaBanco {
public:
    virtual ~RemessaBanco() = default;
    virtual Resultado<QStringList> registros(const PedidoRemessa& pedido) const = 0;
    // The bank's default name of the file (the folder is the caller's).
    virtual QString nomeArquivo(const PedidoRemessa& pedido) const = 0;
};

// The reader of a bank's return files.
class RetornoBanco {
public:
    virtual ~RetornoBanco() = default;
    virtual Resultado<Retorno> le(const QStringList& linhas) const = 0;
};

class RegrasBanco {
public:
    virtual ~RegrasBanco() = default;

    // The number as the bank states it (237), and its three-digit form.
    virtual int numero() const = 0;
    QString numeroTexto() const { return QString::number(numero()).rightJustified(3, QLatin1Char('0')); }
    virtual QString nome() const = 0;

    // The nosso número's length for the title's wallet and the assignor's
    // agreement.
    virtual int tamanhoNossoNumero(const Titulo& titulo, const Cedente& cedente) const = 0;
    // The character the number is left-filled with up to its length.
    virtual QChar preenchimentoNossoNumero() const { return QLatin1Char('0'); }
    // The check digit of the (padded) nosso número; empty for a bank that
    // has none.
    virtual QString digitoNossoNumero(const QString& nossoNumero, const Titulo& titulo,
                                      const Cedente& cedente) const = 0;
    // The printed field ("nosso_numero_dig"), e.g. wallet "/" number "-"
    // digit.
    virtual QString nossoNumeroImpresso(const QString& nossoNumero, const Titulo& titulo,
                                        const Cedente& cedente) const = 0;

    // The wallet as the bank's files and free field want it.
    virtual QString normalizaCarteira(const QString& carteira) const { return carteira.trimmed(); }
    // The bank's code of a document species ("DM", "DS", "RC"...); empty
    // when the bank has none for it.
    virtual QString codigoEspecie(const QString& especie) const = 0;

    // The barcode's 25-digit free field (positions 20-44), the nosso número
    // already padded.
    virtual QString campoLivre(const QString& nossoNumero, const Titulo& titulo, const Cedente& cedente) const = 0;
    // The printed "Agência/Código do Beneficiário".
    virtual QString agenciaCodigoCedente(const Cedente& cedente) const = 0;

    // The layouts the bank accepts, and their writer and reader (none until
    // the bank's files are built).
    virtual QList<LayoutArquivo> layouts() const = 0;
    virtual std::unique_ptr<RemessaBanco> remessa(LayoutArquivo) const { return nullptr; }
    virtual std::unique_ptr<RetornoBanco> retorno(LayoutArquivo) const { return nullptr; }

    // The interest a remittance title carries for a daily rate (percent)
    // over its document value: the amount per day, rate x value / 100 to
    // the cent; no interest for a rate of 0. A bank may state it otherwise
    // for a layout.
    virtual Currency jurosRemessa(Currency taxaDiaria, Currency valorDocumento, LayoutArquivo) const
    {
        if (taxaDiaria <= Currency()) return Currency();
        // In cents straight from the exact product: nothing rounded on the way.
        const __int128 centavos = detail::divideRounded(__int128(taxaDiaria.raw()) * valorDocumento.raw(),
                                                        __int128(Currency::Scale) * Currency::Scale,
                                                        Rounding::HalfAwayFromZero);
        return Currency::fromRaw(std::int64_t(centavos) * (Currency::Scale / 100));
    }
};

} // namespace lavrix::bankslips
