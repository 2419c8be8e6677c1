#pragma once
// The CNAB 400 collection files of the banks: the remittance (header 0, the
// title's detail 1 and the bank's optional records, trailer 9) and the
// return (header 0, the title records, trailer 9). Every record is 400
// characters, numbered 1, 2, 3 ... in positions 395-400 without gaps, and
// goes through the fixed-width record kit. Each bank lays out its own
// records in a variant; the files' frame (sequence, trailer, refusals) is
// here.
#include "bankslips/record/cedente.h"
#include "bankslips/record/titulo.h"
#include "bankslips/rules/arquivos/leituraregistro.h"
#include "bankslips/rules/arquivos/registrofixo.h"
#include "bankslips/rules/bancos/regrasbanco.h"

#include <functional>
#include <memory>

namespace lavrix::bankslips {

// The records of a remittance as its variant builds them: each one gets
// the next sequence number (395-400) and is checked by the kit.
class SaidaCnab400 {
public:
    explicit SaidaCnab400(const core::Clock& relogio) : m_relogio(relogio) {}
    // A new record of 400 positions named for the refusals.
    RegistroFixo novo(const QString& nome) const { return RegistroFixo(nome, 400, m_relogio); }
    // Numbers the record and keeps it; false (and the refusal kept) when the
    // kit refuses it.
    bool junta(RegistroFixo& registro);
    int registros() const { return int(m_linhas.size()); }
    const QStringList& linhas() const { return m_linhas; }
    const QString& erro() const { return m_erro; }
    // Stops the file with the variant's own refusal.
    bool recusa(const QString& erro);

private:
    const core::Clock& m_relogio;
    QStringList m_linhas;
    QString m_erro;
};

// What a bank's CNAB 400 collection files hold, record by record.
class VarianteCnab400 {
public:
    virtual ~VarianteCnab400() = default;

    // The remittance's default name (the folder is the caller's).
    virtual QString nomeArquivo(const RegrasBanco& regras, const PedidoRemessa& pedido) const = 0;
    // Positions 1-394 of the header.
    virtual void header(RegistroFixo& registro, const RegrasBanco& regras, const PedidoRemessa& pedido,
                        const QDate& geracao) const = 0;
    // The title's records: the detail and the bank's optional ones, each
    // through saida.junta (positions 1-394). nossoNumero is the bank's
    // padded number.
    virtual bool detalhes(SaidaCnab400& saida, const RegrasBanco& regras, const PedidoRemessa& pedido,
                          const Titulo& titulo, const QString& nossoNumero) const = 0;
    // Positions 1-394 of the trailer: "9" and blanks unless the bank counts;
    // registros is the file's count, the trailer included.
    virtual void trailer(RegistroFixo& registro, const PedidoRemessa& pedido, int registros) const;

    // The return's header: the file number, the assignor as stated, the
    // date. The file is the bank's when its 77-79 are the bank's number.
    virtual void leHeader(const LeituraRegistro& linha, Retorno& retorno) const = 0;
    // A title record of the return into titulo; false for a record that is
    // not a title's (the bank's other records).
    // The assignor's account, when only the details state it, is taken into
    // retorno from the first of them.
    virtual bool leDetalhe(const LeituraRegistro& linha, const RegrasBanco& regras, Retorno& retorno,
                           TituloRetorno& titulo) const = 0;
};

// The common parts of the banks' records.
namespace cnab400 {
// "01" for a CPF of 11 digits, "02" otherwise.
QString tipoInscricao(const QString& cpfCnpj);
// The days from the due date to the protest date, Monday to Friday only
// when the title says business days; 0 without protest.
int diasProtesto(const Titulo& titulo);
// The street, number and complement in one text.
QString enderecoCompleto(const Endereco& endereco);
// The amounts, dates and fee that most banks' return details hold at the
// same places (due date 147-152, value 153-165, fee 176-188, other
// expenses 189-201, IOF 215-227, abatement 228-240, discount 241-253, paid
// 254-266, interest 267-279, other credits 280-292, occurrence date 111-116,
// credit date 296-301).
void leValoresPadrao(const LeituraRegistro& linha, TituloRetorno& titulo);
// The interest per day the CNAB 400 detail takes: the amount per day as
// stated, or for a monthly rate a thirtieth of it over the value, to the
// cent; 0 when exempt.
Currency jurosPorDia(const Titulo& titulo);
// The reason codes of a return record: quantos codes of largura digits from
// posicao, blanks and zeros left out; their descriptions when the record is
// a rejection.
void leMotivos(const LeituraRegistro& linha, int posicao, int quantos, int largura,
               const std::function<QString(const QString&)>& descricao, TituloRetorno& titulo);
// The text left-filled with zeros to the width (a longer one as it is).
QString zerosEsquerda(const QString& texto, int largura);
// The nosso número as the slips store it: without its padding.
QString semZerosEsquerda(const QString& numero);
} // namespace cnab400

class RemessaCnab400 final : public RemessaBanco {
public:
    RemessaCnab400(const RegrasBanco& regras, std::shared_ptr<const VarianteCnab400> variante,
                   const core::Clock& relogio = core::systemClock());
    Resultado<QStringList> registros(const PedidoRemessa& pedido) const override;
    QString nomeArquivo(const PedidoRemessa& pedido) const override;

private:
    const RegrasBanco& m_regras;
    std::shared_ptr<const VarianteCnab400> m_variante;
    const core::Clock& m_relogio;
};

// Refused: a record that is not 400 characters, a first record that is not
// a collection return's header ("02RETORNO"), a file of another bank.
class RetornoCnab400 final : public RetornoBanco {
public:
    RetornoCnab400(const RegrasBanco& regras, std::shared_ptr<const VarianteCnab400> variante);
    Resultado<Retorno> le(const QStringList& linhas) const override;

private:
    const RegrasBanco& m_regras;
    std::shared_ptr<const VarianteCnab400> m_variante;
};

} // namespace lavrix::bankslips
