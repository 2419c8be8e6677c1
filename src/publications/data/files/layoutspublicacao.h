#pragma once
// The publication files the import screen reads into its work table: the
// line parsers of the Net Word and RodOdu text files, the version mark of a
// provider file, the dates read from fields and texts, and the text blocks
// of the details tab.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace lavrix::publications {

// The field n (from 1) of a line split at a one-character separator: empty
// when the line or the separator is empty; for 1 the text before the first
// separator (empty without one); beyond the last field, the last field.
QString funBuscaInfCampo(const QString& linha, const QString& separador, int n);
// Every occurrence of the old text, left to right and without overlap,
// replaced by the new text.
QString funTrocaSeparadorArq(const QString& linha, const QString& antigo, const QString& novo);
// Empty when the file does not exist; "INFOCONS" when its text holds the
// InfoCons root element; otherwise the first two characters of its first line.
QString VersaoArquivoPublicacao(const QString& caminho);
// Every carriage return becomes a blank; line feeds are removed.
QString TrocaQuebrasLinha(const QString& texto);
// Whether the file has content; an empty file is told to the user.
bool ArquivoTemConteudo(const QString& caminho);

// A date field of a provider file: "dd/mm/yyyy", or "yyyymmdd" when it has
// no "/"; invalid when it is not a date.
QDate DataCampoArquivo(const QString& campo);
// The date written after a label inside a publication text ("Data
// Disponibilização: "); invalid when absent or not a date.
QDate DataNoTexto(const QString& texto, const QString& rotulo);

// One publication read from a text file.
struct RegistroArquivo {
    QDate data;
    QString numProcesso;   // as read (digits only for Net Word)
    QString tribunal;
    QString texto;
    QString descricao;     // the part of the content key beside number and date
    QString uf, vara, oab, cidade, pagina, clienteArq;
    QString origem;
    qint64 codPub = -1;
    int exportada = 0;
    QDate dataDisponibilizacao;
    QDate dataCadastro;
};

enum class VersaoRodOdu { Antigo = 0, Versao3 = 1, Versao4 = 2 };

// The fields of a RodOdu line after the separator exchange ("|" becomes a
// blank, ";;;" the separator), numbered from 1.
QStringList CamposRodOdu(const QString& linha);
// A RodOdu line ("Antigo" or version 4) as a record; origemPadrao is the
// origin of an "Antigo" line that names no provider origin.
RegistroArquivo RegistroRodOdu(const QStringList& campos, VersaoRodOdu versao, const QString& origemPadrao);

// Reads the records of a Net Word file one by one; a field line holding
// only "|" keeps the previous record's value.
class LeitorNetWord {
public:
    explicit LeitorNetWord(QTextStream& entrada) : m_entrada(entrada) {}
    // The next record; false at the end of the file.
    bool proximo(RegistroArquivo& registro);
    // Lines read so far (for the progress).
    int linhasLidas() const { return m_linhas; }

private:
    bool leLinha(QString& linha);
    QTextStream& m_entrada;
    QString m_pendente;
    bool m_temPendente = false;
    bool m_achouMarcador = false;
    int m_linhas = 0;
    QString m_data, m_tribunal, m_processo;
};

// One block of the details tab for a row without a folder.
QString BlocoDetalhes(const QString& sequencia, const QString& pasta, const QString& cliente, const QString& data,
                      const QString& processo, const QString& tribunal, const QString& texto, bool erroImportacao = false);

} // namespace lavrix::publications
