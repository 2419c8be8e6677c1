#pragma once
// A small read-only reader of dBase tables (.dbf): the header, the field
// descriptors and the records, with the memo files of dBase III/IV (.dbt)
// and FoxPro (.fpt). Texts are converted from the table's code page (the
// language-driver byte, or the caller's choice) through iconv.
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace lavrix::publications {

class ErroDBase : public std::runtime_error {
public:
    explicit ErroDBase(const QString& texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromStdString(what()); }
};

// A table or memo file whose own header or pointers contradict it: the
// message names the file and says what is wrong.
class DBaseDanificado : public ErroDBase {
public:
    DBaseDanificado(const QString& arquivo, const QString& motivo);
};

struct CampoDBase {
    QString nome;   // upper case as stored
    char tipo = 'C'; // C, N, F, D, L, M, I, ...
    int tamanho = 0;
    int decimais = 0;
    int deslocamento = 0; // offset inside the record, after the deletion flag
};

class LeitorDBase {
public:
    // Opens the table and its memo file (same name, .dbt or .fpt, any case);
    // throws ErroDBase when the table cannot be read. An empty code page
    // takes the table's language driver (Windows-1252 when it names none).
    explicit LeitorDBase(const QString& caminho, const QString& codePage = {});
    ~LeitorDBase();
    LeitorDBase(const LeitorDBase&) = delete;
    LeitorDBase& operator=(const LeitorDBase&) = delete;

    const QList<CampoDBase>& campos() const { return m_campos; }
    int indiceCampo(const QString& nome) const; // -1 when absent (case-insensitive)
    quint32 registros() const { return m_registros; }
    const QString& codePage() const { return m_codePage; }

    // Steps to the next record that is not deleted; false at the end.
    bool proximo();
    bool apagado() const { return m_apagado; }
    // The current record's value: text (trimmed on the right), number, QDate,
    // bool or the memo's text; null when empty. Throws DBaseDanificado when
    // a memo's pointer or length runs past its file.
    QVariant valor(int campo) const;
    QVariant valor(const QString& nome) const;
    QString texto(const QString& nome) const { return valor(nome).toString(); }

private:
    QString decodifica(const QByteArray& bytes) const;
    QString memo(quint32 bloco) const;

    QString m_caminho;
    QFile m_dbf;
    QFile m_memo;
    bool m_fox = false;
    quint32 m_blocoMemo = 512;
    quint8 m_versao = 0;
    quint32 m_registros = 0;
    quint16 m_tamanhoCabecalho = 0;
    quint16 m_tamanhoRegistro = 0;
    quint32 m_atual = 0; // records read so far
    QList<CampoDBase> m_campos;
    QByteArray m_registro;
    bool m_apagado = false;
    QString m_codePage;
};

// The code page named by a dBase language-driver byte; empty when unknown.
QString CodePageDBase(quint8 driver);
// Converts bytes of a code page to text through iconv (Latin-1 when the
// code page is unknown to iconv).
QString ConverteCodePage(const QByteArray& bytes, const QString& codePage);

} // namespace lavrix::publications
