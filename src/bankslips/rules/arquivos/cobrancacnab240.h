#pragma once
// The FEBRABAN CNAB 240 collection files: the remittance (file header 0,
// batch header 1, segments P and Q of each title and R when it has a fine
// or a second discount, batch trailer 5, file trailer 9) and the return
// (headers, segments T and U of each title). Every record goes through the
// fixed-width record kit, so a value that does not fit its field stops the
// file with the field named.
//
// The layout is the same for every bank; where a bank departs from it
// (layout versions, where its agreement and assignor code go, its own
// codes and defaults, its file name), its rules give a variant of their own
// and hand these writers out from RegrasBanco::remessa / retorno. Nothing
// here is used for a bank whose rules do not.
#include "bankslips/record/cedente.h"
#include "bankslips/record/titulo.h"
#include "bankslips/rules/arquivos/leituraregistro.h"
#include "bankslips/rules/arquivos/registrofixo.h"
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

// FEBRABAN's species code of the usual abbreviation ("DM" 02, "DS" 04,
// "RC" 17...), empty for one it has none for.
QString CodigoEspecieCnab240(const QString& especie);
// The FEBRABAN code of a species, "99" (others) when it has none.
QString EspecieFebrabanCnab240(const QString& especie);

// The points where a bank's CNAB 240 departs from FEBRABAN's layout; each
// default is FEBRABAN's.
class VarianteCnab240 {
public:
    virtual ~VarianteCnab240() = default;

    // The layout versions of the file header (164-166) and the batch
    // header (14-16).
    virtual QString versaoArquivo() const { return QStringLiteral("084"); }
    virtual QString versaoLote() const { return QStringLiteral("042"); }
    // The bank's name in the file header (103-132).
    virtual QString nomeBanco(const RegrasBanco& regras) const { return regras.nome(); }
    // The remittance's default file name: bank, date and remittance number.
    virtual QString nomeArquivo(const RegrasBanco& regras, const PedidoRemessa& pedido) const;

    // The assignor's identification in the headers, 40 positions from
    // posicao (33 of the file header, 34 of the batch header): agreement
    // (20), agency (5) and its digit, account (12) and its digit, the
    // agency/account digit.
    virtual void identificacaoCedente(RegistroFixo& registro, int posicao, const Cedente& cedente) const;
    // The same positions read from a return's file header.
    virtual void leIdentificacaoCedente(const LeituraRegistro& linha, int posicao, Retorno& retorno) const;
    // The account in the detail segments, 20 positions from posicao (18):
    // agency and digit, account and digit, the agency/account digit.
    virtual void contaCedente(RegistroFixo& registro, int posicao, const Cedente& cedente) const;

    // The remittance's movement code for what the title asks of the bank.
    virtual QString codigoMovimento(OcorrenciaTitulo ocorrencia) const;
    // The nosso número field (20 positions) from the bank's padded number:
    // that number and its check digit.
    virtual QString campoNossoNumero(const RegrasBanco& regras, const QString& nossoNumero, const Titulo& titulo,
                                     const Cedente& cedente) const;
    // The nosso número as the slips store it from a return's field: the
    // number of the bank's length without its padding and check digit.
    virtual QString nossoNumeroDoCampo(const RegrasBanco& regras, const QString& campo, const Retorno& retorno) const;
    // Wallet code (58), registration (59), document kind (60), who issues
    // (61) and who delivers the slip (62): simple collection, registered
    // as the assignor's wallet says, traditional, by the firm, by the firm.
    virtual QString codigoCarteira(const Titulo& titulo, const Cedente& cedente) const;
    virtual QString formaCadastramento(const Cedente& cedente) const;
    virtual QString tipoDocumento() const { return QStringLiteral("1"); }
    virtual QString emissaoBoleto() const { return QStringLiteral("2"); }
    virtual QString distribuicaoBoleto() const { return QStringLiteral("2"); }
    // The species code (107-108): the bank's own, else FEBRABAN's by the
    // abbreviation ("DM" 02, "DS" 04, "RC" 17...), else 99 "Outros".
    virtual QString codigoEspecie(const RegrasBanco& regras, const Titulo& titulo) const;
    // The interest (118-141, 24 positions): mode code, start date (the day
    // after the due date) and the amount per day or the monthly rate; "3"
    // exempt and zeros without interest.
    virtual void jurosMora(RegistroFixo& registro, int posicao, const Titulo& titulo) const;
    // The title's identification for the firm (196-220, 25 positions),
    // returned as is in segment T: the seu número.
    virtual QString identificacaoTitulo(const Titulo& titulo) const { return titulo.seuNumero; }

    // The kind of a return occurrence.
    virtual ClasseOcorrencia classifica(int banco, const QString& codigo) const;
};

// The remittance writer of a bank's CNAB 240 collection file.
class RemessaCnab240 final : public RemessaBanco {
public:
    // The rules and the variant must outlive the writer.
    RemessaCnab240(const RegrasBanco& regras, std::shared_ptr<const VarianteCnab240> variante,
                   const core::Clock& relogio = core::systemClock());

    // The file's records, or the first refusal (no titles, a nosso número
    // too long, a value that does not fit its field).
    Resultado<QStringList> registros(const PedidoRemessa& pedido) const override;
    QString nomeArquivo(const PedidoRemessa& pedido) const override;

private:
    const RegrasBanco& m_regras;
    std::shared_ptr<const VarianteCnab240> m_variante;
    const core::Clock& m_relogio;
};

// The return reader of a bank's CNAB 240 collection file. Refused: a record
// that is not 240 characters, a first record that is not a collection
// return's file header, a file of another bank, a segment U without its T.
class RetornoCnab240 final : public RetornoBanco {
public:
    RetornoCnab240(const RegrasBanco& regras, std::shared_ptr<const VarianteCnab240> variante);
    Resultado<Retorno> le(const QStringList& linhas) const override;

private:
    const RegrasBanco& m_regras;
    std::shared_ptr<const VarianteCnab240> m_variante;
};

} // namespace lavrix::bankslips
