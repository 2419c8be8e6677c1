#pragma once
// What a slip rule or a bank-file step gives back: its value, or the text
// that refused it (the callers show it and stop).
#include <QString>
#include <optional>
#include <utility>

namespace lavrix::bankslips {

template <typename T>
class Resultado {
public:
    Resultado(T valor) : m_valor(std::move(valor)) {}
    static Resultado falha(QString erro)
    {
        Resultado r;
        r.m_erro = std::move(erro);
        return r;
    }

    bool ok() const { return m_valor.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& valor() const { return *m_valor; }
    T& valor() { return *m_valor; }
    const T& operator*() const { return *m_valor; }
    const T* operator->() const { return &*m_valor; }
    const QString& erro() const { return m_erro; }

private:
    Resultado() = default;
    std::optional<T> m_valor;
    QString m_erro;
};

} // namespace lavrix::bankslips
